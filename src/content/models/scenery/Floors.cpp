/*
 * Lays the floors of the world, from tiles and lawns to roads and a beach. A kind's name is looked
 * up in FloorKinds, and the function found there paints on a Paving, which is then built into a
 * mesh. Later questions about a kind, whether it covers what lies below or moves, are answered by
 * the Sheer and Swells tables next to it, so a new kind may need an entry in all three. Areas are
 * flat: y of a Vec2 is z in the world.
 */
#include <map>
#include <set>

#include "content/models/Scenery.h"
#include "content/models/scenery/Movements.h"
#include "content/models/scenery/Noise.h"
#include "content/models/scenery/Paving.h"
#include "content/models/scenery/Shapes.h"

namespace content::scenery {
namespace {

using enum Paving::Coat;

constexpr Color Asphalt = Rgb(0x6c7385);
constexpr Color RoadPaint = Rgb(0xf4f4ee);
constexpr Color DrySand = Rgb(0xf8e3ac);
constexpr Color DeepWater = Rgb(0x2b9fe0);

// Compares with 0 and not 1, since the remainder of a negative odd sum is -1: cell (-3, 0) is dark
// too.
bool IsDark(IVec2 cell) { return (cell.x + cell.y) % 2 != 0; }

// Tiles of the given colour alternate with cream ones, and a slightly darker edge frames them.
void Checker(Paving& floor, Color dark) {
    constexpr float Tile = 1.0625f;
    floor.ForEachCell(Vec2(Tile),
                      [&](IVec2 cell, Vec2 min) { floor.Rect(min, min + Tile, IsDark(cell) ? dark : Rgb(0xfbf3e4)); });
    floor.Border(0.22f, dark.Shaded(0.9f));
}

void Parquet(Paving& floor, Theme) {
    constexpr float Square = 1.7f;
    floor.ForEachCell(Vec2(Square), [&](IVec2 cell, Vec2 min) {
        // The generator is made from the cell, so the shade of a board does not depend on how many
        // cells were drawn before it.
        Generator chance = ChanceAt(cell);
        // The direction in which the boards of this square lie side by side. It flips from square
        // to square, which gives the woven look.
        const Vec2 across = IsDark(cell) ? Vec2(1, 0) : Vec2(0, 1);
        Divide(Square, Square / 4, [&](int i, float middle, float width) {
            const Vec2 from = min + across * (middle - width / 2);
            const float shade = (i % 2 ? 0.95f : 1) * chance.Range(0.975f, 1.02f);
            // One board is a quarter of the square wide and runs its full length. In a dark cell,
            // board 1 goes from (0.425, 0) to (0.85, 1.7) relative to the cell's corner.
            floor.Rect(from, from + across * width + (1.0f - across) * Square,
                       (IsDark(cell) ? Rgb(0xe8c493) : Rgb(0xf2d5a8)).Shaded(shade));
        });
    });
    floor.Border(0.55f, Rgb(0xc99760));
}

void Diamonds(Paving& floor, Theme) {
    constexpr float Half = 1.1f;
    floor.ForEachCell(Vec2(2 * Half), [&](IVec2 cell, Vec2 min) {
        const float shade = ChanceAt(cell).Range(0.98f, 1.01f);
        // Four corner triangles with legs of 1.1 fill exactly what the diamond in the middle
        // leaves of the cell, so no part of it stays bare.
        for (const Vec2& corner : {min, min + 2 * Half, min + Vec2(0, 2 * Half), min + Vec2(2 * Half, 0)}) {
            const Vec2 middle = min + Half;
            floor.Shape({corner, {middle.x, corner.y}, {corner.x, middle.y}}, Rgb(0xe7d8bd));
        }
        floor.Spot(min + Half, Vec2(Half), Rgb(0xf6ecd8).Shaded(shade), 4, Base);
        // Half a cell along the lower edge is where this diamond's tip meets that of the cell
        // below. The green spot covers the joint.
        floor.Spot(min + Vec2(Half, 0), Vec2(0.2f), Rgb(0xa9c4a0), 4);
    });
    floor.Border(0.5f, Rgb(0xdba583));
}

/// Rings of stones around the middle of the area.
void Rosette(Paving& floor, Theme) {
    constexpr int Stones = 24;
    constexpr std::array Rings{Rgb(0xe3d3b6), Rgb(0xdba583), Rgb(0xf8f0de), Rgb(0xeadcc2), Rgb(0x9dbd98)};
    // Fractions of the way from the centre to the rim. Each ring lies between two of them, so
    // there has to be one more edge than there are rings.
    constexpr std::array Edges{0.0f, 0.58f, 0.68f, 0.81f, 0.94f, 1.0f};
    const Vec2 center = (floor.area.min + floor.area.max) / 2.0f;
    // The rim is an ellipse that touches the sides of the area, which leaves the corners bare.
    const std::vector<Vec2> rim = Oval(Vec2(0), floor.area.Size() / 2.0f, Stones);
    for (int ring = 0; ring < std::ssize(Rings); ++ring) {
        const float inner = Pick(Edges, ring), outer = Pick(Edges, ring + 1);
        for (int i = 0; i < Stones; ++i) {
            // Pick wraps around, so stone 23 ends at rim point 0 and closes the ring. An even
            // number of stones keeps the two shades alternating across that seam.
            const Vec2 a = Pick(rim, i), b = Pick(rim, i + 1);
            // In the first ring the inner fraction is 0, so two corners meet in the centre and the
            // stone becomes a wedge.
            floor.Shape({center + a * inner, center + a * outer, center + b * outer, center + b * inner},
                        Pick(Rings, ring).Shaded(IsDark({i, ring}) ? 0.94f : 1));
        }
    }
}

void Grass(Paving& floor, Theme theme) {
    const Color green = theme == Theme::Piazza ? Rgb(0x9cc765) : Rgb(0x86cc5c);
    // The colour depends on the position alone. Dividing it by 7 stretches the noise into broad
    // patches.
    floor.Wash(6, [&](Vec2 at) { return Lerp(green * Color{0.86f, 0.93f, 0.92f}, green, Noise(at / 7.0f)); });
}

void Lawn(Paving& floor, Theme) {
    constexpr float Swath = 2;
    floor.ForEachCell(Vec2(Swath), [&](IVec2 cell, Vec2 min) {
        floor.Rect(min, min + Swath, IsDark(cell) ? Rgb(0xa2d977) : Rgb(0xaee083));
    });
    floor.Strew(2.6f, [&](Vec2 at, Generator& chance) {
        // Three in ten spots get a daisy and the others a tuft of three blades.
        if (chance.Value() < 0.3f) {
            floor.Spot(at, Vec2(0.12f), White, 5);
            // Detail puts the yellow heart above the white petals. The return skips the tuft.
            return floor.Spot(at, Vec2(0.05f), Lemon, 4, Detail);
        }
        for (const float lean : {-0.17f, 0.0f, 0.17f}) {
            floor.Shape({at - Vec2(0.06f, 0), at + Vec2(lean, 0.32f), at + Vec2(0.06f, 0)}, Rgb(0x83c35e), Marking);
        }
    });
}

/// Rows of crops, to be seen from afar.
void Field(Paving& floor, Color crop, Color furrow) {
    floor.ForEachCell(
        {1.2f, 200}, [&](IVec2 cell, Vec2 min) { floor.Rect(min, min + Vec2(1.2f, 200), cell.x % 2 ? crop : furrow); });
}

void Path(Paving& floor, Theme) {
    floor.Rect(floor.area.min, floor.area.max, Rgb(0xdccca8));
    const Vec2 size = floor.area.Size();
    Generator chance = ChanceAt(floor.area.min);
    Divide(size.x, 1, [&](int, float x, float width) {
        Divide(size.y, 1, [&](int, float z, float depth) {
            // Radii of 0.46 leave about 8% of each cell as a joint. The stones are shifted by at
            // most 0.05, so the grid looks laid by hand.
            floor.Spot(floor.area.min + Vec2(x, z) + chance.InsideUnitCircle() * 0.05f, Vec2(width, depth) * 0.46f,
                       Rgb(0xf3ebda).Shaded(chance.Range(0.94f, 1.02f)), chance.Range(6, 8));
        });
    });
}

/// Runs along x, with a kerb on either side.
void Pavement(Paving& floor, Theme theme) {
    constexpr std::array Slabs{Rgb(0xdedad8), Rgb(0xf1e6d6), Rgb(0xe2d8c8), Rgb(0xe2d6c6)};
    constexpr std::array Kerbs{Rgb(0xf6d571), Rgb(0x8cc3ec), Rgb(0xf1eadb), Rgb(0xbfae98)};
    const Color slab = Pick(Slabs, static_cast<int>(theme)), kerb = Pick(Kerbs, static_cast<int>(theme));
    // In the diner theme the slabs line up in a plain grid; elsewhere each course is set off by
    // half a slab.
    floor.Courses({1.6f, 1.083f}, theme == Theme::Diner ? 0 : 0.5f, slab, slab.Shaded(0.88f));
    const Area& area = floor.area;
    // The low-z edge gets a dark strip up to 0.12 and the kerb from there to 0.45. They meet
    // without overlapping, as both lie in the same coat.
    floor.Rect(area.min, {area.max.x, area.min.y + 0.12f}, kerb.Shaded(0.7f), Detail);
    floor.Rect(area.min + Vec2(0, 0.12f), {area.max.x, area.min.y + 0.45f}, kerb, Detail);
    floor.Rect({area.min.x, area.max.y - 0.25f}, area.max, kerb, Detail);
}

/// A band of coloured paving that runs along x.
void Promenade(Paving& floor, Theme theme) {
    constexpr std::array Stones{Rgb(0xf1b9a5), Rgb(0xa9d6f2), Rgb(0xe5b08e), Rgb(0xbfd8b0)};
    const Color stone = Pick(Stones, static_cast<int>(theme));
    const Area& area = floor.area;
    const float width = area.Size().y;
    floor.Rect(area.min, area.max, stone);
    // Bays as long as the band is wide keep the lozenges evenly spaced. A band 2 wide has lozenges
    // 1.44 across.
    Divide(area.Size().x, width, [&](int, float x, float) {
        floor.Spot({area.min.x + x, area.Center().z}, Vec2(width * 0.36f), Chalk, 4);
    });
    floor.Border(0.1f, stone.Shaded(0.88f));
}

void Tarmac(Paving& floor, Theme) {
    floor.Wash(8, [](Vec2 at) { return Asphalt.Shaded(0.95f + 0.1f * Noise(at / 9.0f)); });
}

/// Runs along x.
void Road(Paving& floor, Theme theme) {
    const Area& area = floor.area;
    // The piazza's road is cobbled and has no markings, so it leaves before the tarmac is laid.
    if (theme == Theme::Piazza) return floor.Courses({1.5f, 1}, 0.5f, Rgb(0xa39d9c), Rgb(0x8b8586));
    Tarmac(floor, theme);
    for (const float z : {area.min.y + 0.35f, area.max.y - 0.35f}) {
        floor.Rect({area.min.x, z - 0.06f}, {area.max.x, z + 0.06f}, RoadPaint, Marking);
    }
    Divide(area.Size().x, 3.5f, [&](int, float x, float) {
        // A dash is 1.9 long in a bay of about 3.5, which leaves gaps of about 1.6.
        const Vec2 middle{area.min.x + x, area.Center().z}, half{0.95f, 0.1f};
        floor.Rect(middle - half, middle + half, theme == Theme::Diner ? Lemon : RoadPaint, Marking);
    });
}

void Crossing(Paving& floor, Theme theme) {
    // Without tarmac the piazza's crossing is only stripes, and the paving beneath shows between
    // them. That is why this kind is listed in Sheer.
    if (theme != Theme::Piazza) Tarmac(floor, theme);
    const Area& area = floor.area;
    Divide(area.Size().y, 1.15f, [&](int, float z, float) {
        floor.Rect({area.min.x + 0.3f, area.min.y + z - 0.3f}, {area.max.x - 0.3f, area.min.y + z + 0.3f}, RoadPaint,
                   Marking);
    });
}

/// Bays on both sides of an aisle that runs along z.
void CarPark(Paving& floor, Theme theme) {
    constexpr Vec2 Bay{4.8f, 3};
    Tarmac(floor, theme);
    floor.Border(0.2f, Chrome);
    const Area& area = floor.area;
    Divide(area.Size().y, Bay.y, [&](int, float z, float width) {
        // Both rows of bays are 4.8 deep, so the aisle is what remains: 6.4 in an area 16 wide.
        // Below 9.6 the rows would run into each other.
        for (const float x : {area.min.x, area.max.x - Bay.x}) {
            // The line sits on the far edge of each bay. The first bay's near edge has just the
            // border.
            const Vec2 from{x, area.min.y + z + width / 2 - 0.06f};
            floor.Rect(from, from + Vec2(Bay.x, 0.12f), RoadPaint, Marking);
        }
    });
}

/// An island of sand, with the foam and the shallows that lie around it inside the area. Its edge is the sea's colour.
void Beach(Paving& floor, Theme) {
    // Works from the inside out. The core is a rectangle, the waterline lies Rounding beyond it,
    // and the water turns deep after another Shallows. The area has to be more than 36 long both
    // ways, or nothing is left of the core.
    constexpr float Shallows = 14, Rounding = 4;
    // One line around the island, at its distance from the waterline; negative is inland. Blend
    // fades from one contour's colour to the next.
    struct Contour {
        float offshore;
        float waviness;
        Color color;
    };
    // Distances have to keep growing even where the waves pull them, or the bands would fold over
    // each other. Two whites in a row make a solid band of foam. The last contour is not wavy and
    // reaches 4 + 14 = 18 from the core, exactly the edge of the area.
    constexpr std::array<Contour, 8> Contours{{{-2, 0, DrySand},
                                               {-0.35f, 0.2f, Rgb(0xe8cb8e)},
                                               {-0.3f, 0.22f, White},
                                               {0.1f, 0.32f, White},
                                               {0.2f, 0.32f, Rgb(0xaaf0e4)},
                                               {2.2f, 0.3f, Rgb(0x68dfe2)},
                                               {7, 0.3f, Rgb(0x48cbe6)},
                                               {Shallows, 0, DeepWater}}};
    const Area core{floor.area.min + (Shallows + Rounding), floor.area.max - (Shallows + Rounding)};
    // In the order in which the compass turns, beginning where x and z are both greatest.
    const std::array<Vec2, 4> corners{core.max, {core.min.x, core.max.y}, core.min, {core.max.x, core.min.y}};

    // Points around the core, each with the direction out to sea.
    std::vector<std::pair<Vec2, Vec2>> rays;
    const std::vector<Vec2> compass = Oval(Vec2(0), Vec2(1), 32);
    for (int side = 0; side < 4; ++side) {
        const Vec2 from = Pick(corners, side), to = Pick(corners, side + 1);
        // Nine rays fan out from each corner over a quarter turn. The count includes step 8
        // because that direction is square to the side that follows, and the rays along it reuse
        // it.
        for (int step = 0; step <= 8; ++step) rays.emplace_back(from, Pick(compass, side * 8 + step));
        const Vec2 out = rays.back().second;
        const float length = glm::distance(from, to);
        Divide(length, 1, [&](int, float along, float) { rays.emplace_back(Lerp(from, to, along / length), out); });
    }
    // The wave depends only on the ray's point on the shore, so quads that share a ray and a ring
    // get the same corner and no cracks open between them.
    const auto point = [&](int ray, int ring) {
        const auto [start, out] = Pick(rays, ray);
        const Contour contour = Pick(Contours, ring);
        const Vec2 shore = start + out * Rounding;
        const float wave = std::sin((shore.x + shore.y) * 1.1f) * contour.waviness;
        return Paving::Corner{shore + out * (contour.offshore + wave), contour.color};
    };
    // Pick wraps, so the last ray joins up with the first. Around a corner neighbouring rays start
    // at the same point, and the inmost quad shrinks to a triangle.
    for (int ray = 0; ray < std::ssize(rays); ++ray) {
        floor.Blend(
            {{Pick(rays, ray).first, DrySand}, point(ray, 0), point(ray + 1, 0), {Pick(rays, ray + 1).first, DrySand}});
        for (int ring = 0; ring + 1 < std::ssize(Contours); ++ring) {
            floor.Blend({point(ray, ring), point(ray, ring + 1), point(ray + 1, ring + 1), point(ray + 1, ring)});
        }
    }
    floor.Rect(core.min, core.max, DrySand);
}

/// Little crescents over the floor beneath: waves on water, ripples in sand.
void Ripples(Paving& floor, float spacing, Color color) {
    floor.Strew(spacing, [&](Vec2 at, Generator& chance) {
        const float size = chance.Range(0.1f, 0.2f) * spacing;
        // The two halves mirror each other: pointed at the ends, and thickest in the middle, from
        // 0.12 to 0.3 of the size.
        for (const float side : Sides) {
            floor.Shape({at + Vec2(side * size, 0), at + Vec2(side * 0.45f, 0.24f) * size, at + Vec2(0, 0.3f * size),
                         at + Vec2(0, 0.12f * size)},
                        color);
        }
    });
}

/// A scalloped line of foam that runs along x.
void Surf(Paving& floor, Theme) {
    const Area& area = floor.area;
    // Swings a quarter of the area's depth to either side of its centre line.
    const auto crest = [&](float x) {
        return Vec2(area.min.x + x, area.Center().z + std::sin(x * 1.3f) * 0.25f * area.Size().y);
    };
    Divide(area.Size().x, 0.6f, [&](int, float x, float width) {
        const auto depth = [](float along) { return Vec2(0, 0.14f + 0.1f * std::sin(along * 0.8f)); };
        const float from = x - width / 2, to = x + width / 2;
        // Both ends come from functions of x alone, so each piece begins where the previous one
        // ended. The foam is between 0.04 and 0.24 wide.
        floor.Shape({crest(from), crest(to), crest(to) + depth(to), crest(from) + depth(from)}, Rgb(0xf0fdff));
    });
}

void Deck(Paving& floor, Color wood) {
    floor.Courses({5.5f, 0.75f}, 0.37f, wood, wood.Shaded(0.8f));
    floor.Border(0.4f, Rgb(0x6fb3e8));
}

using Lay = void (*)(Paving&, Theme);
// Keys are string literals, so the views stay valid. Lambdas without captures turn into plain
// function pointers, which lets them sit beside the functions that already have the right
// signature.
const std::map<std::string_view, Lay> FloorKinds{
    {"tiles", [](Paving& floor, Theme) { Checker(floor, Rgb(0xf4cfc2)); }},
    {"mintTiles", [](Paving& floor, Theme) { Checker(floor, Rgb(0xc4e5da)); }},
    {"butterTiles", [](Paving& floor, Theme) { Checker(floor, Rgb(0xf6dfa0)); }},
    {"planks", [](Paving& floor, Theme) { Deck(floor, Rgb(0xefd6b0)); }},
    {"paintedPlanks", [](Paving& floor, Theme) { Deck(floor, Rgb(0xf3ede2)); }},
    {"bricks",
     [](Paving& floor, Theme) {
         floor.Courses({1.8f, 1}, 0.5f, Rgb(0xf0cfb2), Rgb(0xf8ecd9));
     }},
    {"flagstones",
     [](Paving& floor, Theme) {
         floor.Courses({2, 1.5f}, 0.5f, Rgb(0xefe7d6), Rgb(0xbccb9c));
     }},
    {"diamonds", Diamonds},
    {"rosette", Rosette},
    {"parquet", Parquet},
    {"grass", Grass},
    {"lawn", Lawn},
    {"wheat", [](Paving& floor, Theme) { Field(floor, Rgb(0xf0d470), Rgb(0xdfbb55)); }},
    {"lavender", [](Paving& floor, Theme) { Field(floor, Rgb(0xb096e6), Rgb(0x86b862)); }},
    {"path", Path},
    {"pavement", Pavement},
    {"promenade", Promenade},
    {"tarmac", Tarmac},
    {"road", Road},
    {"crossing", Crossing},
    {"carPark", CarPark},
    {"beach", Beach},
    {"sea", [](Paving& floor, Theme) { floor.Rect(floor.area.min, floor.area.max, DeepWater); }},
    {"waves", [](Paving& floor, Theme) { Ripples(floor, 4.2f, Rgb(0xd8f6ff)); }},
    {"surf", Surf},
    {"sandRipples", [](Paving& floor, Theme) { Ripples(floor, 3, Rgb(0xecd296)); }},
};

/// Those that leave some of their area bare, in some theme at least, so that the floor beneath shows through.
const std::set<std::string_view> Sheer{"rosette", "crossing", "waves", "surf", "sandRipples"};

/// How far the floors that are water wash to and fro.
const std::map<std::string_view, Vec3> Swells{{"waves", {0.6f, 0, 0.25f}}, {"surf", {0.2f, 0, 0.6f}}};

}  // namespace
}  // namespace content::scenery

namespace content {

bool IsFloorKind(std::string_view kind) { return scenery::FloorKinds.contains(kind); }

// False for an unknown kind too, so that a misspelt floor never counts as cover for the one below.
bool HidesTheFloorBeneath(std::string_view kind) { return IsFloorKind(kind) && !scenery::Sheer.contains(kind); }

bool FloorMoves(std::string_view kind) { return scenery::Swells.contains(kind); }

// An unknown kind makes the lookup throw std::out_of_range, so names from outside should pass
// IsFloorKind first.
MeshPtr MakeFloorMesh(std::string_view kind, Theme theme, const Area& area, std::vector<Area> hidden,
                      std::vector<Area> kept) {
    // Neighbours lie at slightly different heights, and the camera would see through the step between them.
    constexpr float Overlap = 0.05f;
    // A floor that moves would show the edges of its holes.
    if (FloorMoves(kind)) hidden.clear();
    scenery::Paving floor({area.min - Overlap, area.max + Overlap}, std::move(hidden), std::move(kept));
    scenery::FloorKinds.at(kind)(floor, theme);
    return floor.Build();
}

Ref<Object> MakeFloorModel(std::string_view kind, Theme theme, const Area& area, std::vector<Area> hidden) {
    const Ref<Object> object = Object::Create("Floor");
    object->Add<MeshRenderer>(MakeFloorMesh(kind, theme, area, std::move(hidden)), Shadow::None);
    // Only kinds listed in Swells get the Sway; the others stay still.
    if (const auto swell = scenery::Swells.find(kind); swell != scenery::Swells.end()) {
        object->Add<scenery::Sway>()->shift = swell->second;
    }
    return object;
}

}  // namespace content
