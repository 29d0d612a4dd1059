#pragma once

#include "engine/render/Texture.h"

namespace engine {

constexpr Color Premultiplied(Color color) { return color.Shaded(color.a); }

/// A picture with premultiplied alpha at another size: box-filtered when smaller, interpolated when larger.
Texture Resampled(const Texture& picture, IVec2 size);

}  // namespace engine
