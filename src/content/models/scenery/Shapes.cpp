/*
 * Helpers from which props are put together: outlines as lists of points, solids placed by their
 * foot, and larger pieces such as windows and roofs. Glowing and Foliage sculpt into a builder of
 * their own first, because they change finished vertices before these join the real mesh. Spread
 * includes both of its ends, so closed rings ask for one step more than they need and drop the
 * last.
 */
#include "content/models/scenery/Shapes.h"

namespace content::scenery {
namespace {

void AddReworked(MeshBuilder& b, const Place& place, const Sculpt& sculpt, const std::function<void(Vertex&)>& rework) {
    MeshBuilder part;
    sculpt(part);
    Mesh mesh = *part.Build();
    // Runs before the part is placed, so `rework` sees positions in the part's own coordinates.
    for (Vertex& vertex : mesh.vertices) rework(vertex);
    b.Add(place, mesh);
}

Vec2 Heading(float radians) { return {std::cos(radians), std::sin(radians)}; }

}  // namespace

void Around(MeshBuilder& b, Vec3 center, int count, const std::function<void(int)>& build) {
    Spread(count + 1, 0, 360, [&](int i, float yaw) {
        // For a count of 4 the yaws are 0, 90, 180, 270 and 360, and the last would repeat the
        // first.
        if (i < count) b.Group({center, {0, yaw, 0}}, [&] { build(i); });
    });
}

std::vector<Vec2> Oval(Vec2 center, Vec2 radii, int sides) {
    std::vector<Vec2> outline;
    Spread(sides + 1, 0, 2 * Pi, [&](int, float angle) { outline.push_back(center + Heading(angle) * radii); });
    outline.pop_back();
    return outline;
}

std::vector<Vec2> StarOutline(float radius) {
    std::vector<Vec2> outline = Oval(Vec2(0), Vec2(radius), 10);
    // Swapping x and y moves the first point from the right to the top, so a tip points up. Odd
    // points are pulled in to make five notches, which means that the outline is not convex.
    for (size_t i = 0; i < outline.size(); ++i) outline[i] = Vec2(outline[i].y, outline[i].x) * (i % 2 ? 0.46f : 1.0f);
    return outline;
}

std::vector<Vec2> ArchOutline(Vec2 size) {
    const float radius = size.x / 2;
    std::vector<Vec2> outline{{-radius, 0}, {radius, 0}};
    // The arc runs from right to left and so continues from the right foot. Size 3 by 3.2 gives a
    // radius of 1.5 and an arc that begins at 1.7. The height must be at least half the width.
    Spread(7, 0, Pi, [&](int, float angle) { outline.push_back(Vec2(0, size.y - radius) + Heading(angle) * radius); });
    return outline;
}

std::vector<Vec3> Sagging(Vec3 from, Vec3 to, float sag, int points) {
    std::vector<Vec3> path;
    // The factor 4t(1 - t) is 0 at both ends and 1 in the middle, so the path hangs lowest by
    // exactly `sag`.
    Spread(points, 0, 1, [&](int, float t) { path.push_back(Lerp(from, to, t) - AxisY * (4 * sag * t * (1 - t))); });
    return path;
}

void Slab(MeshBuilder& b, Vec3 foot, Vec3 size, Color color) { b.Box({foot + AxisY * (size.y / 2)}, size, color); }

void Post(MeshBuilder& b, Vec3 foot, float radius, float height, Color color, int sides) {
    b.Cylinder({foot + AxisY * (height / 2)}, radius, height, color, sides);
}

void Panel(MeshBuilder& b, Vec3 center, Vec2 size, Color color) { b.Plane(Upright(center), size, color); }

// Only what is added to the builder passed to `sculpt` loses its normals. Shapes added to `b`
// inside the callback keep theirs.
void Glowing(MeshBuilder& b, const Sculpt& sculpt) {
    AddReworked(b, {}, sculpt, [](Vertex& vertex) { vertex.normal = Vec3(0); });
}

void Foliage(MeshBuilder& b, Vec3 center, Vec3 radii, Color color, int sides) {
    const Color below = color * Color{0.66f, 0.76f, 0.8f}, above = color * Color{1.14f, 1.07f, 1};
    // The ball is coloured while it still has radius 1, so y from -1 to 1 maps to 0 to 1 whatever
    // the radii are.
    AddReworked(
        b, {center, Vec3(0), radii}, [&](MeshBuilder& ball) { ball.Sphere({}, 1, color, sides); },
        [&](Vertex& vertex) { vertex.color = Pack(Lerp(below, above, vertex.position.y * 0.5f + 0.5f)); });
}

void Blooms(MeshBuilder& b, Vec3 center, Vec2 size, int count, int variant) {
    Generator chance(static_cast<uint64_t>(variant));
    Spread(count, -size.x / 2, size.x / 2, [&](int i, float x) {
        // Steps of 0.618 scatter the depth without a visible row: the first three fractions are 0,
        // 0.618 and 0.236.
        const Vec3 at{x, chance.Range(0.0f, 0.1f), (glm::fract(static_cast<float>(i) * 0.618f) - 0.5f) * size.y};
        // Every third bloom, from the first on, takes the next colour.
        b.Disc({center + at, {-25, 0, 0}}, chance.Range(0.12f, 0.17f), Pick(Petals, variant + (i % 3 == 0)), 6);
    });
}

void Window(MeshBuilder& b, Vec3 center, Vec2 size, Color frame, Color pane) {
    b.Box({center}, {size + 0.2f, 0.1f}, frame);
    // The frame's front is at 0.05, the pane at 0.06 and the bars at 0.07, each just before the
    // last.
    Glowing(b, [&](MeshBuilder& glow) { Panel(glow, center - AxisZ * 0.06f, size, pane); });
    Panel(b, center - AxisZ * 0.07f, {0.07f, size.y}, frame);
    Panel(b, center + Vec3(0, size.y / 6, -0.07f), {size.x, 0.07f}, frame);
}

void FlowerBox(MeshBuilder& b, Vec3 center, float width, Color color, int variant) {
    b.Box({center}, {width, 0.26f, 0.36f}, color);
    b.Box({center + AxisY * 0.18f}, {width - 0.1f, 0.14f, 0.3f}, Leaf);
    // The count is rounded down, so a width of 1.5 gets 5 blooms.
    Blooms(b, center + AxisY * 0.32f, {width - 0.3f, 0.25f}, static_cast<int>(width * 3.5f), variant);
}

void Awning(MeshBuilder& b, Vec3 top, Vec2 size, Color color) {
    constexpr float Pitch = 24;
    // Here x is the reach outwards and y the drop: a length of 1 gives about 0.91 and 0.41.
    const Vec2 slope = Heading(glm::radians(Pitch)) * size.y;
    const Vec3 reach{0, -slope.y, -slope.x};
    Divide(size.x, 0.5f, [&](int i, float x, float width) {
        const Vec3 start = top + AxisX * (x - size.x / 2);
        const Color stripe = i % 2 ? Chalk : color;
        const float half = width / 2;
        b.Plane({start + reach / 2.0f, {-Pitch, 0, 0}}, {width, size.y}, stripe);
        b.Polygon(Upright(start + reach), {{-half, 0}, {half, 0}, {half, -0.16f}, {0, -0.3f}, {-half, -0.16f}}, stripe);
    });
}

void Lifebuoy(MeshBuilder& b, Vec3 center, float radius) {
    b.Group(Upright(center), [&] {
        b.Torus({}, radius, radius * 0.32f, Rgb(0xff5a3c), 8, 4);
        // The bands are slightly thicker than the ring, whose tube measures 0.64 of the radius
        // across.
        Around(b, Vec3(0), 4, [&](int) { b.Box({AxisX * radius}, Vec3(0.66f, 0.68f, 0.4f) * radius, White); });
    });
}

void GableRoof(MeshBuilder& b, Vec3 eaves, Vec3 size, Color gable, Color tiles) {
    constexpr float Overhang = 0.3f;
    const float half = size.x / 2;
    b.Extrude(Upright(eaves + AxisZ * (size.z / 2)), {{-half, 0}, {half, 0}, {0, size.y}}, size.z, gable);
    const float pitch = glm::degrees(std::atan2(size.y, half));
    for (const float side : Sides) {
        // Turned about the ridge so that x runs down the slope on either side.
        b.Group({eaves + AxisY * size.y, {0, 0, -side * pitch}}, [&] {
            Divide(std::hypot(half, size.y) + Overhang, 0.8f, [&](int row, float x, float width) {
                // The extra 5 degrees lift the lower edge of each row over the top of the next,
                // like real tiles.
                b.Box({{side * x, 0.06f, 0}, {0, 0, side * 5}}, {width + 0.06f, 0.14f, size.z + 2 * Overhang},
                      tiles.Shaded(row % 2 ? 0.92f : 1));
            });
        });
    }
    // Covers the line where the two slopes meet.
    b.Box({eaves + AxisY * (size.y + 0.08f)}, {0.3f, 0.16f, size.z + 2.2f * Overhang}, tiles.Shaded(0.82f));
}

}  // namespace content::scenery
