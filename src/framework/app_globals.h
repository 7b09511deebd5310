// The game's application globals: the design and logical screen sizes, the debug switch and the
// credits lines; and the global initialisation that gives every application global, host and
// device globals and the random seed included, its initial value.
#pragma once

#include "host/text.h"

extern float g_virtualWidth;  // design screen in game units: 640 x 480
extern float g_virtualHeight;
extern float g_screenWidth;  // logical screen in game units, recomputed by every render
extern float g_screenHeight;
extern int g_debugState;  // 1: the debug line is drawn and the saved-state string printed
constexpr int kCreditsLineCount = 39;
extern String g_creditsLines[kCreditsLineCount];

// Runs before the application object is created.
void InitAppGlobals();
// Fills g_creditsLines (part of the global initialisation).
void InitCreditsLines();
