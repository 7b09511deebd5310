// stb_image compiled into the fuzz targets from the same header the game's stb library is built
// from, so that the fuzzer sees the decoder's branches and the sanitizers its memory accesses.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
