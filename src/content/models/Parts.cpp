/*
 * Serves theme colours and builds meshes on demand, keeping them in one map for the whole process,
 * from which models made through `MeshObject` draw.
 */
#include "content/models/Parts.h"

#include <array>
#include <unordered_map>

namespace content {

const Palette& PaletteOf(Theme theme) {
    static constexpr std::array<Palette, 4> Palettes{{
        {Rgb(0xe8413a), Rgb(0xffc933), Rgb(0xd7dde6), Rgb(0xfff8ec), Rgb(0xc98d55), Rgb(0xfff0cf)},
        {Rgb(0x2b8fe0), Rgb(0xff8a65), Rgb(0xffffff), Rgb(0xf6fbff), Rgb(0xdcb583), Rgb(0xeaf6ff)},
        {Rgb(0x2f9e58), Rgb(0xd9503a), Rgb(0x3d4a45), Rgb(0xfff6e6), Rgb(0x9c6238), Rgb(0xc8674a)},
        {Rgb(0xb5733f), Rgb(0xf29bb0), Rgb(0x6fae8f), Rgb(0xfff3dc), Rgb(0x8a5632), Rgb(0xfaecd2)},
    }};
    // The theme's numeric value picks the row, so rows must follow the order of `Theme`; a value
    // past the last row throws.
    return Palettes.at(static_cast<size_t>(theme));
}

MeshPtr SharedMesh(const std::string& key, const Sculpt& sculpt) {
    static std::unordered_map<std::string, MeshPtr> meshes;
    // The key alone decides the mesh: on a hit `sculpt` is not run, so two shapes under one key
    // would both show whichever was built first.
    if (const auto found = meshes.find(key); found != meshes.end()) return found->second;
    MeshBuilder builder;
    sculpt(builder);
    return meshes[key] = builder.Build();
}

Ref<Object> MeshObject(const std::string& key, const Sculpt& sculpt, Shadow shadow) {
    const Ref<Object> object = Object::Create(key);
    object->Add<MeshRenderer>(SharedMesh(key, sculpt), shadow);
    return object;
}

std::string Themed(std::string_view name, Theme theme) { return fmt::format("{}{}", name, static_cast<int>(theme)); }

}  // namespace content
