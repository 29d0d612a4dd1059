#pragma once

#include <string_view>
#include <vector>

#include "content/Content.h"
#include "content/data/RestaurantPlan.h"
#include "content/models/Parts.h"

// What stands around the game and takes no part in it. Restaurant files name these kinds.
namespace content {

/// Floors, ground and water, already over their area. The pattern lines up between neighbours.
bool IsFloorKind(std::string_view kind);
/// Whether the kind covers the whole of its area, in every theme.
bool HidesTheFloorBeneath(std::string_view kind);
/// Such floors wash to and fro, and keep every part.
bool FloorMoves(std::string_view kind);
/// Leaves out the `hidden` parts of the area, which a floor laid later covers.
Ref<Object> MakeFloorModel(std::string_view kind, Theme theme, const Area& area, std::vector<Area> hidden = {});
/// The same floor's mesh; with `kept` parts, those alone, which line up with the rest of it.
MeshPtr MakeFloorMesh(std::string_view kind, Theme theme, const Area& area, std::vector<Area> hidden,
                      std::vector<Area> kept = {});

/// From its origin along +x, at most `WallThickness` thick.
inline constexpr float WallThickness = 0.4f;
bool IsWallKind(std::string_view kind);
Ref<Object> MakeWallModel(std::string_view kind, Theme theme, float length);

struct PropLook {
    Theme theme;
    int variant;
};

struct PropKind {
    std::string_view name;
    void (*sculpt)(MeshBuilder&, PropLook);
    /// How many colours or shapes it comes in.
    int variants = 1;
    /// What it blocks of the floor, in x and z; zero can be walked through.
    Vec2 footprint{0};
    Shadow shadow = Shadow::Cast;
    /// Adds to a model whatever moves; null for what stands still.
    void (*enliven)(Ref<Object>) = nullptr;
};
/// Null when there is no such kind.
const PropKind* FindPropKind(std::string_view kind);
/// `variant` is any number from 0.
Ref<Object> MakePropModel(const PropKind& kind, Theme theme, int variant);

/// Closes the way into a zone that is not built: from its origin along +x.
Ref<Object> MakeBarrierModel(float length);
/// Makes such a zone look closed: a dim cover with covered furniture, crates and cones. Centred on its origin.
Ref<Object> MakeClosedZoneModel(Theme theme, Vec2 size);

/// Broken tables, toppled chairs, old boxes and the like, about 1.5 across.
inline constexpr int WreckLookCount = 6;
Ref<Object> MakeWreckModel(Theme theme, int look);
inline const Vec3 BoardSize{2.6f, 0.35f, 0.08f};
/// Centred on its origin.
Ref<Object> MakeBoardModel();

/// A transparent brown overlay over that size, with its `MeshRenderer` on the root. Centred on its origin.
Ref<Object> MakeDustModel(Vec2 size);
/// The same for the stains on a table.
Ref<Object> MakeStainModel(Vec2 size);

}  // namespace content
