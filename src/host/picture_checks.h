// Checks of a picture file before the image decoder reads it, for what the decoder would get
// wrong on a hostile file.
#pragma once

#include <cstdio>

// False for a file that the decoder must not be given:
// - a PNG file with a chunk, up to its end chunk, that claims more bytes than the file holds:
//   the decoder would first take the memory the chunk claims;
// - a JPEG file: on hostile files the decoder writes past the end of its Huffman tables and
//   stops the program on failed assertions.
// True for every other file, whether it decodes or not. The file keeps its position.
bool IsSafeToDecode(std::FILE* file);
