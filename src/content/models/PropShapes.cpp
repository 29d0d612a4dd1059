/*
 * Supplies the small vocabulary of shapes that larger models are composed of, all written into the
 * caller's `MeshBuilder`. Point and outline helpers feed the shapes, and the shapes build on one
 * another: a rod is a tilted band, and a drum is a band with a lid. The last two functions turn
 * sculptors into objects through the shared mesh cache.
 */
#include "content/models/PropShapes.h"

#include <cmath>
#include <numbers>

namespace content::props {

// 0 degrees is +x and 90 degrees is +z.
Vec3 Around(float degrees, float radius, float height) {
    return {std::cos(glm::radians(degrees)) * radius, height, std::sin(glm::radians(degrees)) * radius};
}

// For three places 0.48 apart this gives -0.48, 0 and 0.48; for two, -0.24 and 0.24. An even count
// leaves the middle free.
float Spread(int index, int count, float pitch) { return static_cast<float>(2 * index + 1 - count) * pitch / 2; }

std::vector<Vec2> ChamferedOutline(Vec2 size, float corner) {
    // `corner` must stay below half the shorter side, or `near` turns negative and the outline
    // crosses itself.
    const Vec2 far = size / 2.0f, near = far - corner;
    return {{far.x, near.y},   {near.x, far.y},   {-near.x, far.y}, {-far.x, near.y},
            {-far.x, -near.y}, {-near.x, -far.y}, {near.x, -far.y}, {far.x, -near.y}};
}

std::vector<Vec2> StarOutline(int points, float outerRadius, float innerRadius) {
    std::vector<Vec2> outline;
    for (int i = 0; i < 2 * points; ++i) {
        // Tips and notches alternate, starting with a tip at +z, which points up once the shape is
        // `Upright`. Five points give ten corners 36 degrees apart.
        const Vec3 corner = Around(90 + 180.0f * i / points, i % 2 ? innerRadius : outerRadius);
        outline.emplace_back(corner.x, corner.z);
    }
    return outline;
}

std::vector<Vec2> ArrowOutline(float length, float width) {
    const float neck = length * 0.48f, shaft = width * 0.22f;
    return {{-shaft, 0}, {shaft, 0}, {shaft, neck}, {width / 2, neck}, {0, length}, {-width / 2, neck}, {-shaft, neck}};
}

void Band(MeshBuilder& mesh, const Place& foot, Vec2 radii, float height, Color color, int sides) {
    mesh.Lathe(foot, {{radii.x, 0}, {radii.y, height}}, color, sides);
}

void Drum(MeshBuilder& mesh, const Place& foot, Vec2 radii, float height, Color color, Color top, int sides) {
    Band(mesh, foot, radii, height, color, sides);
    // The lid goes through a group at `foot` so that it follows the band's turn and scale as well
    // as its position.
    mesh.Group(foot, [&] { mesh.Disc({{0, height, 0}}, radii.y, top, sides); });
}

void Rod(MeshBuilder& mesh, Vec3 from, Vec3 to, float radius, Color color) {
    const Vec3 along = to - from;
    // A band grows along +y, so it is tilted away from y and then turned towards the target. A rod
    // along +x gets a tilt of 90 and a heading of 90.
    const float tilt = glm::degrees(std::atan2(std::hypot(along.x, along.z), along.y));
    const float heading = glm::degrees(std::atan2(along.x, along.z));
    Band(mesh, {from, {tilt, heading, 0}}, Vec2(radius), glm::length(along), color, 4);
}

void Legs(MeshBuilder& mesh, Vec3 top, float splay, float radius, Color color) {
    for (const float x : BothSides) {
        for (const float z : BothSides) {
            Rod(mesh, {x * (top.x + splay), 0, z * (top.z + splay)}, {x * top.x, top.y, z * top.z}, radius, color);
        }
    }
}

void Crate(MeshBuilder& mesh, Vec3 foot, Vec3 size, Color color) {
    mesh.Box({foot + Vec3(0, size.y / 2, 0)}, size, color);
}

void Slab(MeshBuilder& mesh, const Place& foot, Vec3 size, float corner, Color color) {
    mesh.Extrude(foot, ChamferedOutline({size.x, size.z}, corner), size.y, color);
}

void Cushion(MeshBuilder& mesh, const Place& foot, Vec3 size, Color color) {
    // A four-sided lathe of this radius is a square with sides of 1. The 45 degree turn lines it
    // up with the axes and has to stay inside the stretched group; turned outside it, the sides
    // would not follow x and z.
    constexpr float Corner = std::numbers::sqrt2_v<float> / 2;
    const Place squared{foot.at, foot.euler, foot.scale * Vec3(size.x, 1, size.z)};
    mesh.Group(squared, [&] {
        mesh.Lathe({{0, 0, 0}, {0, 45, 0}},
                   {{Corner, 0}, {Corner, size.y * 0.55f}, {Corner * 0.82f, size.y}, {0, size.y}}, color, 4);
    });
}

void Stripes(MeshBuilder& mesh, const Place& place, Vec2 size, int count, Color even, Color odd) {
    const float width = size.x / static_cast<float>(count);
    mesh.Group(place, [&] {
        // Stripe 0 takes `even`, so an odd count ends in the same colour on both sides.
        for (int i = 0; i < count; ++i)
            mesh.Plane({{Spread(i, count, width), 0, 0}}, {width, size.y}, i % 2 ? odd : even);
    });
}

void Panel(MeshBuilder& mesh, Vec3 at, Vec2 size, Color color) { mesh.Plane({at, Upright}, size, color); }

void Wheel(MeshBuilder& mesh, Vec3 at, float radius, float width, Color hub) {
    mesh.Cylinder({at, {0, 0, 90}}, radius, width, Charcoal, 10);
    for (const float side : BothSides) {
        // The turn depends on the side so that both hubs face outwards; the extra 0.01 keeps them
        // off the tyre's ends.
        mesh.Disc({at + Vec3(side * (width / 2 + 0.01f), 0, 0), {0, 0, -90 * side}}, radius * 0.55f, hub, 8);
    }
}

Ref<Object> ThemedObject(std::string_view name, Theme theme, void (*sculpt)(MeshBuilder&, Theme), Shadow shadow) {
    return MeshObject(
        Themed(name, theme), [=](MeshBuilder& mesh) { sculpt(mesh, theme); }, shadow);
}

Ref<Object> AddPart(Ref<Object> model, std::string name, Vec3 at, const std::string& meshKey, const Sculpt& sculpt) {
    // `name` identifies the child within its model, while `meshKey` is shared by all models, so
    // equal names may carry different meshes.
    const Ref<Object> part = model->AddChild(std::move(name), at);
    part->Add<MeshRenderer>(SharedMesh(meshKey, sculpt), Shadow::None);
    return part;
}

}  // namespace content::props
