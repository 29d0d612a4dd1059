/*
 * Draws a frame in a fixed order: the canvases are built first, as their batches name the cameras
 * whose pictures are wanted; then come those pictures, the main camera's world, and the screen's
 * canvases over it. The mesher and the sprite pass call back into `State` for photographs of
 * models and for camera pictures, so the passes share one set of GPU objects. `DrawToWindow` and
 * `Draw` both go through `DrawFrame`, and `ReadPicture` reads the target it keeps in `screen`.
 */
#include "engine/render/Renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <list>
#include <optional>

#include "engine/Application.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Geometry.h"
#include "engine/render/MeshPass.h"
#include "engine/render/Scenery.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/SpritePass.h"

namespace engine {
namespace {

constexpr Color SplashColor = Rgb(0xfff3dc);
/// For a scene without a light.
const Vec3 DefaultSunEuler{55, -30, 0};
/// How much of its picture a model fills.
constexpr float ModelFill = 0.94f;

View ViewOf(const Camera& camera) {
    const Mat4 worldToClip = camera.ProjectionMatrix() * camera.ViewMatrix();
    const Quat rotation = camera.Owner()->Rotation();
    // With a w of 0 this is a direction, back towards the viewer, which is the same everywhere in
    // a parallel view. With a w of 1 it is the place of the eye.
    const Vec4 eye = camera.orthographic ? Vec4(rotation * -AxisZ, 0) : Vec4(camera.Position(), 1);
    // Any size but 0 by 0 marks a camera that draws into a picture; it takes no light from the
    // scene's sun.
    if (camera.pictureSize != IVec2(0)) return View::ForPicture(worldToClip, rotation, eye);
    const Ref<Light> sun = Light::Sun();
    return {worldToClip, rotation, eye,
            sun ? Lighting(*sun, sun->Owner()->Forward()) : Lighting(Light(), FromEuler(DefaultSunEuler) * AxisZ)};
}

/// A parallel view that fits closely around the surfaces.
View Framing(std::span<const Surface> surfaces, const ModelView& wanted) {
    const Quat rotation = FromEuler({wanted.pitch, wanted.yaw, 0});
    const Mat4 worldToView = glm::mat4_cast(glm::conjugate(rotation));
    // Inside out at first, so that the first vertex sets both ends.
    Bounds seen{Vec3(INFINITY), Vec3(-INFINITY)};
    for (const Surface& surface : surfaces) {
        const Mat4 toView = worldToView * surface.matrix;
        for (const Vertex& vertex : (*surface.mesh)->vertices)
            seen = Including(seen, toView * Vec4(vertex.position, 1));
    }
    const Vec2 center = seen.Center();
    // Half the side of the square that is seen; the longer extent decides. A model 1.88 wide and 1
    // high at zoom 1 gives 1.88 / (2 * 0.94) = 1, so the picture spans 2 units and the model fills
    // 94% of its width. The zoom must not be 0.
    const float half = std::max(seen.Size().x, seen.Size().y) / (2 * ModelFill * wanted.zoom);
    // The unit of room in front and behind keeps the depth range open for a flat model seen face
    // on.
    const Mat4 projection = glm::orthoLH_NO(center.x - half, center.x + half, center.y - half, center.y + half,
                                            seen.min.z - 1, seen.max.z + 1);
    return View::ForPicture(projection * worldToView, rotation, Vec4(rotation * -AxisZ, 0));
}

/// Keeps the target if it has that size already.
gl::Target& Sized(std::optional<gl::Target>& target, IVec2 size) {
    // A side of 0 is raised to 1. A change of size destroys the old target, so a reference from an
    // earlier call must not be kept across this one.
    size = glm::max(size, 1);
    return target && target->Size() == size ? *target : target.emplace(size);
}

}  // namespace

struct Renderer::State {
    /// What a camera with a picture size sees.
    struct Picture {
        explicit Picture(Ref<Camera> camera) : camera(camera) {}

        Ref<Camera> camera;
        std::optional<gl::Target> target;
        // Set while the batches are walked and taken back when the list is pruned, so it is false
        // between frames.
        bool wanted = false;
    };

    Gpu gpu;
    WeakCache<Mesh, FaceIndex> faces;
    // The order of these members matters: they are built from top to bottom, and later ones are
    // handed earlier ones.
    ShadowMap shadows{faces};
    MeshPass meshes{gpu, faces};
    // The callbacks here and in `mesher` hold `this`, so a `State` must stay where it was built.
    SpritePass sprites{gpu, [this](Ref<Camera> camera) { return FindPicture(camera); }};
    UIMesher mesher{[this](const Template& model, const ModelView& view) { return Photograph(model, view); }};
    Scenery scenery{mesher};
    std::optional<gl::Target> screen;
    /// Shared by the photographs of one frame, which come by the dozen when a panel first opens.
    std::optional<gl::Target> studio;
    std::list<Picture> pictures;

    RenderStats DrawFrame(bool toWindow);
    void DrawPictures(const UIFrame& canvases);
    void DrawWorld(const Camera& camera, gl::Target& target, const UIFrame* canvases);
    GLuint FindPicture(Ref<Camera> camera) const;
    Texture Photograph(const Template& model, const ModelView& view);
};

RenderStats Renderer::State::DrawFrame(bool toWindow) {
    gpu.BeginFrame();
    faces.Sweep();
    studio.reset();
    gl::Target& target = Sized(screen, Screen::Size());
    const auto finishWorld = [&] {
        target.Resolve();
        if (toWindow) target.CopyToWindow();
    };
    if (toWindow && Application::SplashShowing()) {
        target.Begin(SplashColor);
        finishWorld();
        return {};
    }

    // Comes before the canvases, the pictures and the world are collected, so that all of them
    // show the same pose.
    Animator::PoseAll();
    const UIFrame& canvases = mesher.Build(std::bind_front(&Scenery::AddScreenParticles, &scenery));
    // The canvases in the world and on the screen look these pictures up through `FindPicture`, so
    // they must be finished first.
    DrawPictures(canvases);
    if (const Ref<Camera> camera = Camera::Main()) {
        DrawWorld(*camera, target, &canvases);
    } else {
        target.Begin(Black);
    }
    // The screen's pictures have soft edges of their own, so they are spared the cost of the samples.
    finishWorld();
    const Vec2 size = target.Size();
    // Scales, then shifts: in a target 800 wide, pixel 0 goes to -1, pixel 400 to 0 and pixel 800
    // to 1. All depths become 0, which does no harm as depth is ignored here.
    const Mat4 pixelsToClip = glm::scale(glm::translate(Mat4(1), {-1, -1, 0}), Vec3(2.0f / size, 0));
    glViewport(0, 0, target.Size().x, target.Size().y);
    sprites.Draw(canvases.screen, pixelsToClip, Gpu::Depth::Ignore);
    return gpu.Stats();
}

// Marks the cameras that this frame's batches use, drops the other pictures with their targets,
// and redraws the rest. Batches with the same camera share one picture. A camera that is gone or
// switched off is not marked, so `FindPicture` answers 0 for it.
void Renderer::State::DrawPictures(const UIFrame& canvases) {
    for (const DrawList* list : {&canvases.world, &canvases.worldOnTop, &canvases.screen}) {
        for (const UIBatch& batch : list->batches) {
            if (!batch.camera || !batch.camera->ActiveAndEnabled()) continue;
            auto picture = std::ranges::find(pictures, batch.camera, &Picture::camera);
            if (picture == pictures.end()) picture = pictures.emplace(picture, batch.camera);
            picture->wanted = true;
        }
    }
    pictures.remove_if([](Picture& picture) { return !std::exchange(picture.wanted, false); });
    for (Picture& picture : pictures) {
        gl::Target& target = Sized(picture.target, picture.camera->pictureSize);
        DrawWorld(*picture.camera, target, nullptr);
        target.Resolve();
    }
}

/// Only the screen's camera, which is given the canvases, has the sun's shadows.
void Renderer::State::DrawWorld(const Camera& camera, gl::Target& target, const UIFrame* canvases) {
    const View view = ViewOf(camera);
    // Refills the one `scenery` that all cameras share, so each camera must be drawn before the
    // next is collected. The shadows need the surfaces found here.
    scenery.Collect(camera, view);
    if (canvases) shadows.Update(view, scenery.surfaces);

    // A camera's picture keeps the alpha of its background, so a canvas can show it without a
    // backdrop; the screen is made opaque.
    target.Begin(canvases ? camera.background.WithAlpha(1) : camera.background);
    meshes.Draw(view, scenery.surfaces, canvases ? &shadows : nullptr, scenery.backdrop);
    if (canvases) sprites.Draw(canvases->world, view.worldToClip, Gpu::Depth::Test);
    sprites.Draw(scenery.blobShadows, view.worldToClip, Gpu::Depth::Test);
    sprites.Draw(scenery.particles, view.worldToClip, Gpu::Depth::Test);
    if (canvases) sprites.Draw(canvases->worldOnTop, view.worldToClip, Gpu::Depth::Ignore);
}

GLuint Renderer::State::FindPicture(Ref<Camera> camera) const {
    const auto picture = std::ranges::find(pictures, camera, &Picture::camera);
    return picture != pictures.end() ? picture->target->Picture() : 0;
}

Texture Renderer::State::Photograph(const Template& model, const ModelView& view) {
    // A template may draw on the rules' luck, and a game that is watched must run like one that is not.
    const Generator luck = Random::Shared();
    const Ref<Object> copy = model();
    Random::Shared() = luck;
    Destroy(copy);

    gl::Target& target = Sized(studio, IVec2(view.pixels));
    target.Begin(Transparent);
    // Walks the copy itself rather than the scene's list of shown renderers, so the model need not
    // be part of the scene.
    const std::vector<Surface> surfaces = SurfacesUnder(*copy);
    meshes.Draw(Framing(surfaces, view), surfaces);
    target.Resolve();
    return target.Read();
}

Renderer::Renderer() : state(std::make_unique<State>()) {}

Renderer::~Renderer() = default;

RenderStats Renderer::DrawToWindow() { return state->DrawFrame(true); }

RenderStats Renderer::Draw() {
    const RenderStats stats = state->DrawFrame(false);
    glFinish();
    return stats;
}

Texture Renderer::ReadPicture() {
    if (!state->screen) return Texture(IVec2(0));
    Texture picture = state->screen->Read();
    const auto width = static_cast<size_t>(picture.Size().x);
    // Turns the picture upside down in place, as GL's rows start at the bottom. The outermost rows
    // change places and the span shrinks from both ends: of 5 rows, 1 and 5 swap, then 2 and 4,
    // and the middle one stays. The width must be at least 1 for the loop to end, which `Sized`
    // sees to.
    for (std::span<Rgba8> rows = picture.Pixels(); rows.size() >= 2 * width;
         rows = rows.subspan(width, rows.size() - 2 * width)) {
        std::ranges::swap_ranges(rows.first(width), rows.last(width));
    }
    return picture;
}

}  // namespace engine
