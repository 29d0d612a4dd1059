/*
 * Looks up a kind of prop by name in all the tables and builds its model.
 */
#include "content/models/scenery/Props.h"

#include <algorithm>

namespace content {

const PropKind* FindPropKind(std::string_view kind) {
    using namespace scenery;
    for (const auto kinds :
         {BuildingKinds(), OrnamentKinds(), PlantKinds(), ShoreKinds(), StreetKinds(), VehicleKinds()}) {
        const auto found = std::ranges::find(kinds, kind, &PropKind::name);
        // Points into the table itself, not to a copy.
        if (found != kinds.end()) return &*found;
    }
    return nullptr;
}

Ref<Object> MakePropModel(const PropKind& kind, Theme theme, int variant) {
    // Variants wrap: 7 of 3 becomes 1. The count must not be zero.
    const PropLook look{theme, variant % kind.variants};
    const Ref<Object> model = MeshObject(
        fmt::format("{}-{}", Themed(kind.name, theme), look.variant), [&](MeshBuilder& b) { kind.sculpt(b, look); },
        kind.shadow);
    // The hook needs the finished object, to which it can add children.
    if (kind.enliven) kind.enliven(model);
    return model;
}

}  // namespace content
