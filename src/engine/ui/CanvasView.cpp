#include "engine/ui/CanvasView.h"

#include <algorithm>
#include <tuple>

#include "engine/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/UILayout.h"

namespace engine {
namespace {

/// World units by which what is on a canvas may stick out of its rectangle and still count on being drawn.
constexpr float Overhang = 3;

/// The main camera, as the world canvases need it.
class Eye {
public:
    explicit Eye(const Camera& camera)
        : position(camera.Position()),
          rotation(camera.Owner()->Rotation()),
          toClip(camera.ProjectionMatrix() * camera.ViewMatrix()) {}

    float Depth(const Canvas& canvas) const { return glm::dot(canvas.Position() - position, rotation * AxisZ); }

    bool MaySee(const Canvas& canvas) const {
        const Object& object = *canvas.Owner();
        const float radius = glm::length(UILayout::AreaOf(&object).Size() * Vec2(object.WorldScale())) + Overhang;
        const Mat4 rows = glm::transpose(toClip);
        const Vec4 center(object.Position(), 1);
        for (const Vec4& plane : {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]}) {
            if (glm::dot(plane, center) < -radius * glm::length(Vec3(plane))) return false;
        }
        return true;
    }

    CanvasView View(Ref<Canvas> canvas) const {
        const Vec2 half = Vec2(Screen::Size()) * 0.5f;
        const Mat4 viewport{Vec4(half.x, 0, 0, 0), Vec4(0, half.y, 0, 0), Vec4(0, 0, 1, 0), Vec4(half, 0, 1)};
        CanvasView view{canvas, Mat4(1), viewport * toClip};
        if (canvas->facesCamera) {
            const Quat turn = rotation * glm::conjugate(canvas->Owner()->Rotation());
            view.facing = glm::mat4_cast(turn);
            view.facing[3] = Vec4(canvas->Position() - turn * canvas->Position(), 1);
        }
        return view;
    }

private:
    Vec3 position;
    Quat rotation;
    Mat4 toClip;
};

}  // namespace

std::vector<CanvasView> CanvasView::InDrawOrder(Canvas::Space space) {
    std::vector<CanvasView> views;
    if (space == Canvas::Space::Screen) {
        for (const Ref<Canvas>& canvas : UILayout::ShownCanvases()) {
            if (canvas->space == space) views.push_back({canvas});
        }
        std::ranges::stable_sort(views, {}, [](const CanvasView& view) { return view.canvas->order; });
    } else if (const Ref<Camera> camera = Camera::Main()) {
        const Eye eye(*camera);
        for (const Ref<Canvas>& canvas : UILayout::ShownCanvases()) {
            if (canvas->space == space && eye.MaySee(*canvas)) views.push_back(eye.View(canvas));
        }
        std::ranges::stable_sort(views, {}, [&](const CanvasView& view) {
            return std::tuple(view.canvas->onTop, -eye.Depth(*view.canvas));
        });
    }
    return views;
}

CanvasView CanvasView::Around(const Object& object) {
    const Ref<Canvas> canvas = object.GetInParent<Canvas>();
    if (!canvas || canvas->space == Canvas::Space::Screen) return {canvas};
    const Ref<Camera> camera = Camera::Main();
    return camera ? Eye(*camera).View(canvas) : CanvasView{canvas, Mat4(1), Mat4(0)};
}

std::optional<Vec2> CanvasView::ToScreen(const Object& object, Vec2 localPoint) const {
    const Vec4 point = projection * (facing * Vec4(object.ToWorld(Vec3(localPoint, 0)), 1));
    if (!(point.w > 0)) return std::nullopt;
    return Vec2(point) / point.w;
}

std::optional<Vec2> CanvasView::ToLocal(const Object& object, Vec2 screenPoint) const {
    const Mat4 m = projection * facing * object.WorldMatrix();
    const glm::mat3 plane{m[0].x, m[0].y, m[0].w, m[1].x, m[1].y, m[1].w, m[3].x, m[3].y, m[3].w};
    if (std::abs(glm::determinant(plane)) < 1e-9f) return std::nullopt;
    const Vec3 point = glm::inverse(plane) * Vec3(screenPoint, 1);
    if (!(point.z > 0)) return std::nullopt;
    return Vec2(point) / point.z;
}

}  // namespace engine
