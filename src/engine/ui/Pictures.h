#pragma once

#include "engine/render/Texture.h"

namespace engine {

constexpr Color Premultiplied(Color color) { return color.Shaded(color.a); }

/// A picture with premultiplied alpha at another size: box-filtered when smaller, interpolated when larger.
Texture Resampled(const Texture& picture, IVec2 size);
/// Twice as large, with its edges drawn tight again: for flat-coloured art that exists at one size only.
Texture Doubled(const Texture& picture);
/// Its shape in white, grown by `radius` pixels with round corners.
Texture Dilated(const Texture& picture, float radius);

}  // namespace engine
