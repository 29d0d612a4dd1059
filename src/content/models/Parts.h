#pragma once

#include <functional>
#include <string>

#include "content/Content.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

// A model is a dormant object that carries only looks. It stands on y = 0, centred on its origin. Furniture shows its
// front to the camera (-z); people and pets face +z.
namespace content {

struct Palette {
    Color primary;
    Color secondary;
    Color trim;
    Color surface;  ///< Table tops and counters.
    Color wood;
    Color wall;
};
const Palette& PaletteOf(Theme theme);

// Colours that mean the same everywhere.
inline constexpr Color MoneyGreen = Rgb(0x4cc94f);
inline constexpr Color VipGold = Rgb(0xffc629);
inline constexpr Color DirtBrown = Rgb(0x7d5a3a);

using Sculpt = std::function<void(MeshBuilder&)>;

/// Sculpted once for each key and shared from then on, which is what lets its copies be drawn together.
MeshPtr SharedMesh(const std::string& key, const Sculpt& sculpt);
/// An object that shows a shared mesh, named after its key.
Ref<Object> MeshObject(const std::string& key, const Sculpt& sculpt, Shadow shadow = Shadow::Cast);
/// A key for something that differs by theme.
std::string Themed(std::string_view name, Theme theme);

}  // namespace content
