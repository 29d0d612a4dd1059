#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace engine {

/// A picture in memory, row 0 at the top. The renderer uploads it when it is first drawn and again after each `Apply`.
class Texture {
public:
    /// Tiles instead of clamping at the edges.
    bool repeats = false;

    explicit Texture(IVec2 size, Color fill = Transparent);

    IVec2 Size() const { return size; }
    /// Outside the picture: transparent, and no change.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    std::span<Rgba8> Pixels() { return pixels; }
    std::span<const Rgba8> Pixels() const { return pixels; }

    void Apply() { ApplyRows(0, size.y); }
    /// Spares uploading the rest of a large picture.
    void ApplyRows(int first, int count);
    uint32_t Version() const { return version; }
    bool RowChangedSince(int row, uint32_t earlierVersion) const { return rowVersions[row] > earlierVersion; }

    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    IVec2 size;
    std::vector<Rgba8> pixels;
    std::vector<uint32_t> rowVersions;
    uint32_t version = 0;
};
using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
