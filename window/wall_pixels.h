#pragma once

// The wall as the build decoded it from wall.jpg with the game's own decoder,
// at its drawn size and at twice that size (tools/decode_wall.cpp writes it,
// window/wall_pixels.S embeds it in the program's read-only data): one image
// after the other, each a 16-byte head, the width and the height as 32-bit
// words in the machine's order and eight zero bytes, then the rows of the
// QImage::Format_RGB32 image, each width * 4 bytes.
extern "C" const unsigned char tollivane_wall_pixels[];
extern "C" const unsigned char tollivane_wall_pixels_end[];
inline constexpr int kWallPixelsHeadBytes = 16;
