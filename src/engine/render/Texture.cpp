/*
 * Keeps a picture as one array, row after row, with a version for each row. Writing pixels leaves
 * the versions alone; only `ApplyRows` marks rows as changed, so it has to follow the writes.
 */
#include "engine/render/Texture.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <fstream>

#include "engine/base/Error.h"

namespace engine {
namespace {

bool Inside(IVec2 size, int x, int y) { return x >= 0 && y >= 0 && x < size.x && y < size.y; }

}  // namespace

Texture::Texture(IVec2 size, Color fill)
    : size(glm::max(size, 0)),
      pixels(static_cast<size_t>(this->size.x) * static_cast<size_t>(this->size.y), Pack(fill)),
      rowVersions(static_cast<size_t>(this->size.y)) {}

Color Texture::Pixel(int x, int y) const { return Inside(size, x, y) ? Unpack(pixels[y * size.x + x]) : Transparent; }

void Texture::SetPixel(int x, int y, Color color) {
    if (Inside(size, x, y)) pixels[y * size.x + x] = Pack(color);
}

void Texture::ApplyRows(int first, int count) {
    // Raised before the rows are stamped, so they exceed every version read earlier.
    ++version;
    for (int row = std::max(first, 0); row < std::min(first + count, size.y); ++row) rowVersions[row] = version;
}

void Texture::SavePng(const std::filesystem::path& file) const {
    constexpr int Channels = sizeof(Rgba8);
    std::ofstream out(file, std::ios::binary);
    const auto write = [](void* stream, void* bytes, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
    };
    const bool encoded =
        !pixels.empty() && stbi_write_png_to_func(write, &out, size.x, size.y, Channels, pixels.data(), 0);
    // Flushing here brings out a failed write, which the stream's destructor would swallow.
    if (!encoded || !out.flush()) throw Error("Cannot write the picture " + file.string());
}

}  // namespace engine
