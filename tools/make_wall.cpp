// Makes the wall picture: 13 x 13 grey bevelled tiles on 1024 x 768 pixels,
// written as a 24-bit baseline JPEG, stretched to the size it is drawn at
// (896 x 539, what the game carries, so that it decodes the wall straight
// into the picture it shows) unless another size is given. The output is the
// same on every run.
//
//   cmake --build <build> --target make_wall
//   <build>/tools/make_wall assets/wall.jpg [WIDTHxHEIGHT]

#include "core/geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <jpeglib.h>
#include <vector>

namespace {

constexpr int width = 1024;
constexpr int height = 768;
constexpr int tiles = 13;
constexpr int bevel = 7;   // width of the sloping edge of a tile
constexpr int grout = 1;   // half the width of the joint between two tiles
constexpr int quality = 92;
constexpr int drawnWidth = geometry::kClientWidth;
constexpr int drawnHeight = geometry::kWallHeight;

// A well-mixed hash of a few integers: our only source of "randomness".
uint32_t hash(uint32_t a, uint32_t b, uint32_t seed)
{
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ seed * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// -1 .. 1
double noise(uint32_t a, uint32_t b, uint32_t seed)
{
    return hash(a, b, seed) / 2147483647.5 - 1.0;
}

// Smooth value noise over a grid of the given cell size, -1 .. 1.
double mottle(int x, int y, int cell, uint32_t seed)
{
    const double fx = double(x) / cell, fy = double(y) / cell;
    const int ix = int(fx), iy = int(fy);
    const double tx = fx - ix, ty = fy - iy;
    const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const double top = noise(ix, iy, seed) * (1 - sx) + noise(ix + 1, iy, seed) * sx;
    const double bottom = noise(ix, iy + 1, seed) * (1 - sx) + noise(ix + 1, iy + 1, seed) * sx;
    return top * (1 - sy) + bottom * sy;
}

// Where tile `index` begins along a side of `length` pixels: the tiles
// share the side out evenly, to the nearest pixel.
int tileStart(int index, int length)
{
    return (index * length + tiles / 2) / tiles;
}

int tileOf(int position, int length)
{
    int index = position * tiles / length;
    while (tileStart(index + 1, length) <= position)
        ++index;
    return index;
}

// The grey level of one pixel before texture: joint, sloping edge or face.
double shade(int x, int y)
{
    const int column = tileOf(x, width), row = tileOf(y, height);
    const int left = x - tileStart(column, width);
    const int right = tileStart(column + 1, width) - 1 - x;
    const int top = y - tileStart(row, height);
    const int bottom = tileStart(row + 1, height) - 1 - y;
    const int nearest = std::min({left, right, top, bottom});
    if (nearest < grout)
        return 88;
    const double face = 196 + 7 * noise(column, row, 1);
    if (nearest >= grout + bevel)
        return face;
    // The light comes from the top left: those slopes shine brighter than
    // the face, the others fall into shadow; both darken towards the joint.
    const bool lit = nearest == top || nearest == left;
    const double depth = double(nearest - grout) / bevel; // 0 at the joint, 1 at the face
    const double atJoint = lit ? 200 : 104;
    const double atFace = lit ? face + 28 : face - 60;
    return atJoint + (atFace - atJoint) * depth;
}

// How much of source pixel `from` falls within target pixel `to` when
// `length` pixels are stretched to `toLength`.
double overlap(int from, int to, int length, int toLength)
{
    const double scale = double(length) / toLength;
    return std::max(0.0, std::min(from + 1.0, (to + 1) * scale) - std::max(double(from), to * scale));
}

// Each target pixel the mean of the source pixels it covers.
std::vector<unsigned char> stretched(const std::vector<unsigned char>& pixels, int toWidth, int toHeight)
{
    std::vector<unsigned char> out(size_t(toWidth) * toHeight * 3);
    const double scale = double(width) / toWidth, scaleDown = double(height) / toHeight;
    for (int y = 0; y < toHeight; ++y) {
        for (int x = 0; x < toWidth; ++x) {
            double sum[3] = {0, 0, 0}, weight = 0;
            for (int sy = int(y * scaleDown); sy < std::min(height, int(std::ceil((y + 1) * scaleDown))); ++sy) {
                for (int sx = int(x * scale); sx < std::min(width, int(std::ceil((x + 1) * scale))); ++sx) {
                    const double w = overlap(sx, x, width, toWidth) * overlap(sy, y, height, toHeight);
                    for (int c = 0; c < 3; ++c)
                        sum[c] += w * pixels[(size_t(sy) * width + sx) * 3 + c];
                    weight += w;
                }
            }
            for (int c = 0; c < 3; ++c)
                out[(size_t(y) * toWidth + x) * 3 + c] = (unsigned char)std::lround(sum[c] / weight);
        }
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    int outWidth = drawnWidth, outHeight = drawnHeight;
    if ((argc != 2 && argc != 3)
        || (argc == 3 && (std::sscanf(argv[2], "%dx%d", &outWidth, &outHeight) != 2 || outWidth < 1 || outHeight < 1))) {
        std::fprintf(stderr, "usage: %s wall.jpg [WIDTHxHEIGHT]\n", argv[0]);
        return 2;
    }

    std::vector<unsigned char> pixels(size_t(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double grain = 4 * noise(x, y, 2) + 6 * mottle(x, y, 23, 3) + 3 * mottle(x, y, 5, 4);
            const double grey = shade(x, y) + grain;
            // A faint warmth that drifts across the wall keeps it from looking flat.
            const double warmth = 2.5 * mottle(x, y, 97, 5);
            const double channel[3] = {grey + warmth, grey, grey - warmth};
            for (int c = 0; c < 3; ++c)
                pixels[(size_t(y) * width + x) * 3 + c] = (unsigned char)std::clamp(std::lround(channel[c]), 0L, 255L);
        }
    }

    if (outWidth != width || outHeight != height)
        pixels = stretched(pixels, outWidth, outHeight);

    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = outWidth;
    info.image_height = outHeight;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = &pixels[size_t(info.next_scanline) * outWidth * 3];
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    if (std::fclose(out) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
