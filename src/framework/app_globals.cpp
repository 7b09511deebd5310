// The application globals and their initial values.
#include "framework/app_globals.h"

#include "framework/random_numbers.h"
#include "host/entry.h"

float g_virtualWidth = 640;
float g_virtualHeight = 480;
float g_screenWidth = 640;
float g_screenHeight = 480;
int g_debugState = 0;
String g_creditsLines[kCreditsLineCount];

void InitAppGlobals() {
  // The host, the application, the delegate, the devices and the drawing context.
  InitialiseLifecycleGlobals();
  g_virtualWidth = 640;
  g_virtualHeight = 480;
  g_screenWidth = 640;
  g_screenHeight = 480;
  g_debugState = 0;
  InitCreditsLines();
  g_randomSeed = kInitialRandomSeed;
}
