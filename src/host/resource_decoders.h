// Image and sound files decoded for the renderer and the audio engine. The GLFW host's
// LoadImagePixels and LoadSoundSamples open the file at a resource address and hand it to
// these.
#pragma once

#include <cstdio>

#include "audio/sound_formats.h"
#include "host/text.h"

// The picture in `file`, 8 bits per channel in the file's own channel count, from malloc; null
// when it cannot be decoded. A file the decoder must not be given, or whose header gives no
// area or a side above `sideLimit`, is refused before decoding takes its memory; a decode
// without area is refused too.
unsigned char* DecodeImageFile(std::FILE* file, int sideLimit, int* width, int* height, int* depth);

// The sound in `file` by the reader that the ending of `path` names, whatever the case of its
// letters: ".wav" or ".ogg"; no samples for any other ending.
DecodedSound DecodeSoundFile(std::FILE* file, const String& path);
