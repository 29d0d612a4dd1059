/*
 * Collects on the CPU what one camera sees: surfaces for the mesh pass, and lists of squares for
 * soft patches and particles. `Collect` empties its lists and refills them in an order that
 * matters, since the patches are made from the surfaces found so far and mesh particles then join
 * that same list. Particles on a screen canvas take another way: the mesher asks for them through
 * `AddScreenParticles`, which writes to the caller's list. A camera with a stage sees only what is
 * under it, and a camera without one sees nothing that is under a shown camera's stage.
 */
#include "engine/render/Scenery.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/paint/Paint.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/ui/UIRect.h"

namespace engine {
namespace {

/// Just over the decals on the floor.
constexpr float BlobHeight = 0.09f;
/// A patch is this much wider than its mesh: by a share, and by a rim that lets it show around small things.
constexpr float BlobSpread = 0.6f;
constexpr float BlobRim = 0.2f;
constexpr Color BlobColor{0.10f, 0.11f, 0.26f, 0.40f};
/// A thing whose underside is this high has no patch any more.
constexpr float BlobFadeHeight = 6;
/// The last part of a particle's life, in which it fades.
constexpr float FadingShare = 0.4f;

TexturePtr MakeBlob() {
    constexpr int Size = 32;
    constexpr float Core = 0.3f;
    auto blob = std::make_shared<Texture>(IVec2(Size));
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // Pixel 0 lies at -1 and pixel 31 at 1, so the whole border is at a distance of 1 or
            // more and fully clear, and the square's edge never shows. The white is scaled along
            // with its alpha, as the sprite shader takes premultiplied pictures.
            const float distance = glm::length(Vec2(x, y) * (2.0f / (Size - 1)) - 1.0f);
            blob->SetPixel(x, y, White * (1 - glm::smoothstep(Core, 1.0f, distance)));
        }
    }
    return blob;
}

// Clearing keeps the memory of the vectors for the next camera or frame.
void Clear(DrawList& list) {
    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();
}

/// Adds triangles over the vertices that are about to be added.
void AddIndices(DrawList& list, const TexturePtr& texture, std::span<const uint32_t> indices) {
    // Only neighbours with the same texture share a batch, which keeps the drawing order: textures
    // A, A, B, A make three batches.
    if (list.batches.empty() || list.batches.back().texture != texture) list.batches.push_back({texture, {}, 0});
    list.batches.back().indexCount += static_cast<uint32_t>(indices.size());
    // The indices count from the shape's own first vertex. With 8 vertices in the list, 0, 1, 2
    // become 8, 9, 10, so this must run before the shape's vertices are added.
    for (const uint32_t index : indices) list.indices.push_back(static_cast<uint32_t>(list.vertices.size()) + index);
}

/// The unit square of the xy plane, at `pose`.
void AddSquare(DrawList& list, const AtlasRegion& picture, const Mat4& pose, Color color) {
    static constexpr std::array<uint32_t, 6> Indices{0, 1, 2, 0, 2, 3};
    AddIndices(list, picture.texture, Indices);
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        // Pictures run downwards and y upwards, so corner (0, 0), which gets `uvMin`, lands at the
        // upper left, (-0.5, 0.5).
        list.vertices.push_back({pose * Vec4(corner.x - 0.5f, 0.5f - corner.y, 0, 1),
                                 glm::mix(picture.uvMin, picture.uvMax, corner), Pack(color)});
    }
}

/// A mesh as an unlit shape, coloured through the solid middle of a dot.
void AddFlatMesh(DrawList& list, const AtlasRegion& dot, const Mesh& mesh, const Mat4& pose, Color color) {
    AddIndices(list, dot.texture, mesh.indices);
    for (const Vertex& vertex : mesh.vertices) {
        // The depth of the turned mesh is dropped. One point of the picture serves all vertices,
        // so the colour comes from the vertices and the tint alone.
        list.vertices.push_back({Vec3(Vec2(pose * Vec4(vertex.position, 1)), 0), (dot.uvMin + dot.uvMax) * 0.5f,
                                 Pack(Unpack(vertex.color) * color)});
    }
}

Mat4 Pose(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 pose = glm::scale(glm::mat4_cast(rotation), scale);
    pose[3] = Vec4(position, 1);
    return pose;
}

/// Takes the xy plane to the ground, with +y pointing along +z.
Quat LyingFlat() { return AngleAxis(90, AxisX); }

void AddCommand(std::vector<Surface>& surfaces, const DrawCommand& command) {
    if (command.mesh && command.color.a > 0) {
        surfaces.emplace_back(command.mesh, command.material, command.color, command.matrix);
    }
}

void AddRenderer(std::vector<Surface>& surfaces, const MeshRenderer& renderer) {
    // Written this way round, the test turns away a NaN alpha too.
    if (!renderer.mesh || !(renderer.color.a > 0)) return;
    const Ref<Object> owner = renderer.Owner();
    Surface& surface = surfaces.emplace_back(renderer.mesh, renderer.material, renderer.color, owner->WorldMatrix());
    surface.shadow = renderer.shadow;
    constexpr uint64_t Prime = 0x100000001b3;
    // The shadow map adds up these stamps to learn whether a tile's casters have changed, so
    // whatever moves or reshapes a shadow has to be part of it: the owner, the mesh and the pose.
    // Colour is left out, as it does not alter the shape. The multiplications keep a change in one
    // part from simply cancelling a change in another.
    surface.stamp =
        (owner.Id() * Prime + reinterpret_cast<uintptr_t>(renderer.mesh.get())) * Prime + owner->PoseVersion();
    for (const Ref<PaintableTexture>& paint : PaintableTexture::Shown()) {
        // A mask from which nothing is erased need not be looked at.
        if (paint->Owner() == owner && paint->FractionLeft() < 1) surface.paint = &*paint;
    }
}

std::vector<Ref<Object>> Stages() {
    std::vector<Ref<Object>> stages;
    for (const Ref<Camera>& camera : Camera::Shown()) {
        if (camera->stage) stages.push_back(camera->stage);
    }
    return stages;
}

bool Sees(const Camera& camera, const std::vector<Ref<Object>>& stages, const Component& thing) {
    if (camera.stage) return thing.Owner()->IsUnder(camera.stage);
    return std::ranges::none_of(stages, [&](const Ref<Object>& stage) { return thing.Owner()->IsUnder(stage); });
}

bool IsOnScreenCanvas(const ParticleSystem& system) {
    const Ref<Canvas> canvas = system.GetInParent<Canvas>();
    return canvas && canvas->space == Canvas::Space::Screen;
}

bool DrawsMesh(const ParticleStyle& style) { return style.mesh && !style.sprite; }

Quat Turn(const ParticleStyle& style, const Particle& particle, Quat viewer) {
    switch (style.facing) {
        // The spin about the particle's own z comes first, then the turn towards the camera.
        case ParticleStyle::Facing::Camera: return viewer * AngleAxis(particle.angle, AxisZ);
        case ParticleStyle::Facing::Ground:
            // The spin is about the upright axis. A square must first be laid down, while a mesh
            // is left as it was modelled.
            return AngleAxis(particle.angle, AxisY) * (DrawsMesh(style) ? NoRotation : LyingFlat());
        case ParticleStyle::Facing::Tumbling: break;
    }
    return AngleAxis(particle.angle, particle.axis);
}

/// Calls `visit` with the pose and the colour of each particle. `unit` is the length of one of the style's units.
template <class Visit>
void ForEachParticle(const ParticleSystem& system, Quat viewer, float unit, Visit visit) {
    const ParticleStyle& style = system.style;
    for (const Particle& particle : system.Particles()) {
        const float life = Clamp01(particle.age / particle.lifetime);
        // In a simulation space the origin is local and follows that object, even for particles
        // already on their way; the travel is added afterwards and does not turn with it.
        const Vec3 origin = system.simulationSpace ? system.simulationSpace->ToWorld(particle.origin) : particle.origin;
        // Halfway through its life, a particle with an end scale of 0.5 has 0.75 of its size.
        const float size = particle.size * Lerp(1.0f, style.endScale, life) * unit;
        // Full until 60% of the life is over, then down to 0: at 0.8 it is 0.2 / 0.4 = 0.5.
        const float fade = style.fadesOut ? Clamp01((1 - life) / FadingShare) : 1;
        // Travel and size are in the style's units and are scaled; the origin is already in the
        // units of the result.
        visit(Pose(origin + particle.travel * unit, Turn(style, particle, viewer), Vec3(size)),
              particle.color.WithAlpha(particle.color.a * fade));
    }
}

}  // namespace

std::vector<Surface> SurfacesUnder(const Object& model) {
    std::vector<Surface> surfaces;
    for (const Ref<MeshRenderer>& renderer : model.GetAllInChildren<MeshRenderer>()) {
        // Asks only for the component's own switch, since a dormant model would not count as
        // shown.
        if (renderer->Enabled()) AddRenderer(surfaces, *renderer);
    }
    return surfaces;
}

Scenery::Scenery(UIMesher& mesher) : mesher(mesher), blob(MakeBlob()) {}

void Scenery::Collect(const Camera& camera, const View& view) {
    backdrop.clear();
    surfaces.clear();
    Clear(blobShadows);
    Clear(particles);

    for (const CommandBuffer& buffer : camera.beforeOpaque) {
        for (const DrawCommand& command : buffer.commands) AddCommand(backdrop, command);
    }
    const std::vector<Ref<Object>> stages = Stages();
    for (const MeshRenderer* renderer : MeshRenderer::Shown()) {
        if (Sees(camera, stages, *renderer)) AddRenderer(surfaces, *renderer);
    }
    // Such commands have no owner that could be under a stage, so they go to the cameras without
    // one.
    if (!camera.stage) {
        for (const DrawCommand& command : DrawnOnce()) AddCommand(surfaces, command);
    }
    // Must stay between the surfaces and the particles: earlier there would be nothing to put
    // patches under, and later the mesh particles would be looked at too.
    AddBlobShadows(view, camera.stage ? camera.stage->Position().y : 0);
    for (const Ref<ParticleSystem>& system : ParticleSystem::Busy()) {
        if (Sees(camera, stages, *system) && !IsOnScreenCanvas(*system)) AddWorldParticles(*system, view);
    }
}

void Scenery::AddScreenParticles(const ParticleSystem& system, DrawList& list) {
    if (system.Particles().empty()) return;
    const AtlasRegion picture = mesher.Locate(system.style.sprite);
    ForEachParticle(system, NoRotation, Canvas::ScreenScale(), [&](const Mat4& pose, Color color) {
        if (DrawsMesh(system.style)) return AddFlatMesh(list, picture, *system.style.mesh, pose, color);
        AddSquare(list, picture, pose, color);
    });
}

void Scenery::AddBlobShadows(const View& view, float ground) {
    const Frustum frustum(view.worldToClip);
    const AtlasRegion picture{blob, Vec2(0), Vec2(1)};
    for (const Surface& surface : surfaces) {
        // A thing whose top is below the patch would be covered by it.
        if (surface.shadow != Shadow::Blob || surface.bounds.max.y < ground + BlobHeight) continue;
        // The box in the world swells as its mesh turns; the mesh's own box does not.
        const Vec3 own = (*surface.mesh)->bounds.Size();
        const Vec2 sides(own.x * glm::length(surface.matrix[0]), own.z * glm::length(surface.matrix[2]));
        // Halfway between the thing's own outline and a square, then widened. Sides of 1 by 3
        // become 2 by 3, times 1.6 is 3.2 by 4.8, and with the rim 3.4 by 5.
        const Vec2 size = glm::mix(sides, Vec2(std::max(sides.x, sides.y)), 0.5f) * (1 + BlobSpread) + BlobRim;
        const Vec3 center(surface.bounds.Center().x, ground + BlobHeight, surface.bounds.Center().z);
        // The blob is clear outside its ellipse, so at any yaw its visible part stays within half
        // the longer side of the centre.
        const Vec3 reach = Vec3(1, 0, 1) * std::max(size.x, size.y) * 0.5f;
        // Full with the underside on or below the ground, half at a height of 3, nothing from 6
        // upwards.
        const float strength = surface.color.a * Clamp01(1 - (surface.bounds.min.y - ground) / BlobFadeHeight);
        if (strength == 0 || sides == Vec2(0) ||
            frustum.Test({center - reach, center + reach}) == Frustum::Overlap::None)
            continue;

        // Only the heading is kept, so a tilted thing still has a level patch. A turn by an angle
        // about y takes the x axis to (cos, 0, -sin), hence the minus: an x axis that points along
        // -z gives 90 degrees.
        const float yaw = glm::degrees(std::atan2(-surface.matrix[0].z, surface.matrix[0].x));
        AddSquare(blobShadows, picture, Pose(center, AngleAxis(yaw, AxisY) * LyingFlat(), Vec3(size, 1)),
                  BlobColor.WithAlpha(BlobColor.a * strength));
    }
}

void Scenery::AddWorldParticles(const ParticleSystem& system, const View& view) {
    if (DrawsMesh(system.style)) {
        // These become ordinary surfaces, lit and depth tested with the rest of the meshes. The
        // unit is 1, as the style's units are the world's here.
        return ForEachParticle(system, view.rotation, 1, [&](const Mat4& pose, Color color) {
            surfaces.emplace_back(system.style.mesh, particleMaterial, color, pose);
        });
    }
    const Frustum frustum(view.worldToClip);
    const AtlasRegion picture = mesher.Locate(system.style.sprite);
    ForEachParticle(system, view.rotation, 1, [&](const Mat4& pose, Color color) {
        // Tested one by one, because the particles of one system may be spread far beyond the
        // view.
        if (frustum.Test(UnitQuad()->bounds.Transformed(pose)) != Frustum::Overlap::None)
            AddSquare(particles, picture, pose, color);
    });
}

}  // namespace engine
