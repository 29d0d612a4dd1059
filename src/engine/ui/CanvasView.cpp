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
/// Places tried for a canvas that keeps on the screen, before it settles for the first.
constexpr size_t MostPlacesTried = 160;

bool Overlap(const UIArea& a, const UIArea& b) { return !a.Within(b).IsEmpty(); }

UIArea Shifted(const UIArea& area, Vec2 shift) { return {area.min + shift, area.max + shift}; }

/// The least shift, on the screen, that puts `area` whole inside `room` and off every one of `keepOut`, or else only
/// inside `room`.
Vec2 ClearShift(const UIArea& area, const UIArea& room, const std::vector<UIArea>& keepOut) {
    const auto inside = [&](Vec2 shift) {
        const Vec2 low = room.min - area.min;
        const Vec2 high = room.max - area.max;
        for (int axis = 0; axis < 2; ++axis) {
            shift[axis] =
                low[axis] > high[axis] ? (low[axis] + high[axis]) / 2 : glm::clamp(shift[axis], low[axis], high[axis]);
        }
        return shift;
    };
    std::vector<Vec2> tried{inside(Vec2(0))};
    std::optional<Vec2> best;
    for (size_t i = 0; i < tried.size() && i < MostPlacesTried; ++i) {
        const Vec2 shift = tried[i];
        if (best && glm::length(shift) >= glm::length(*best)) continue;
        const UIArea placed = Shifted(area, shift);
        const auto blocker = std::ranges::find_if(keepOut, [&](const UIArea& kept) { return Overlap(placed, kept); });
        if (blocker == keepOut.end()) {
            best = shift;
            continue;
        }
        for (const Vec2& away : {Vec2(blocker->min.x - placed.max.x, 0), Vec2(blocker->max.x - placed.min.x, 0),
                                 Vec2(0, blocker->min.y - placed.max.y), Vec2(0, blocker->max.y - placed.min.y)}) {
            const Vec2 next = inside(shift + away);
            const bool seen = std::ranges::any_of(tried, [&](Vec2 other) { return glm::distance(other, next) < 0.5f; });
            if (!seen) tried.push_back(next);
        }
    }
    return best.value_or(tried.front());
}

/// The screen rectangle that the canvas's picture covers: its own and that of what hangs from it, though not what hangs
/// from that. Nothing when any of it lies behind the camera.
std::optional<UIArea> SeenArea(const CanvasView& view) {
    const Object& canvas = *view.canvas->Owner();
    UIArea seen{Vec2(INFINITY), Vec2(-INFINITY)};
    const auto see = [&](const Object& part) {
        const UIArea local = UILayout::AreaOf(&part);
        for (const Vec2& corner :
             {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
            const std::optional<Vec2> point = view.ToScreen(part, corner);
            if (!point) return false;
            seen = {glm::min(seen.min, *point), glm::max(seen.max, *point)};
        }
        return true;
    };
    if (!see(canvas)) return std::nullopt;
    for (const auto& child : canvas.RawChildren()) {
        if (child->ActiveSelf() && Exactly<UIRect>(*child) && !see(*child)) return std::nullopt;
    }
    return seen;
}

/// The least shift of the canvas's picture, in pixels, that keeps it whole on the screen and clear of `keepOut`.
Vec2 OnScreenShift(const CanvasView& view, const std::vector<UIArea>& keepOut) {
    const std::optional<UIArea> seen = SeenArea(view);
    const UIArea screen{Vec2(0), Vec2(Screen::Size())};
    if (!seen || !Overlap(*seen, screen)) return Vec2(0);
    const float margin = Canvas::ScreenMargin * Canvas::ScreenScale();
    return ClearShift(*seen, {screen.min + margin, screen.max - margin}, keepOut);
}

/// The thing of the world that this object belongs to: the nearest `LabelGroup` above it, or else the top of its tree.
const Object* PieceOf(const Object& object) {
    const Object* piece = &object;
    while (!piece->Get<LabelGroup>()) {
        const Ref<Object> parent = piece->Parent();
        if (!parent) break;
        piece = parent.OrNull();
    }
    return piece;
}

/// The main camera, as the world canvases need it.
class Eye {
public:
    explicit Eye(const Camera& camera)
        : position(camera.Position()),
          rotation(camera.Owner()->Rotation()),
          projection(camera.ProjectionMatrix()),
          toClip(projection * camera.ViewMatrix()) {}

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

    CanvasView View(Ref<Canvas> canvas, const std::vector<UIArea>& keepOut) const {
        const Vec2 half = Vec2(Screen::Size()) * 0.5f;
        const Mat4 viewport{Vec4(half.x, 0, 0, 0), Vec4(0, half.y, 0, 0), Vec4(0, 0, 1, 0), Vec4(half, 0, 1)};
        CanvasView view{canvas, Mat4(1), viewport * toClip};
        if (canvas->facesCamera) {
            const Quat turn = rotation * glm::conjugate(canvas->Owner()->Rotation());
            view.facing = glm::mat4_cast(turn);
            view.facing[3] = Vec4(canvas->Position() - turn * canvas->Position(), 1);
            if (canvas->keepsOnScreen) KeepOnScreen(view, keepOut);
        }
        return view;
    }

    /// Moves a canvas that faces the camera across the view, at its own depth, so that its picture moves by the shift
    /// that keeps it on the screen. It is moved in the world, not on the screen alone, because the world's canvases are
    /// drawn through the camera's own matrix: drawing and touching then agree.
    void KeepOnScreen(CanvasView& view, const std::vector<UIArea>& keepOut) const {
        const Vec2 shift = OnScreenShift(view, keepOut);
        const float depth = Depth(*view.canvas);
        if (shift == Vec2(0) || !(depth > 0)) return;
        // A step across the view at depth z moves the picture by projection * half the screen / z pixels.
        const Vec2 half = Vec2(Screen::Size()) * 0.5f;
        const Vec2 perPixel = depth / (half * Vec2(projection[0][0], projection[1][1]));
        const Vec3 across = rotation * Vec3(shift * perPixel, 0);
        view.facing = glm::translate(Mat4(1), across) * view.facing;
    }

private:
    Vec3 position;
    Quat rotation;
    Mat4 projection;
    Mat4 toClip;
};

/// The world canvases that the eye may see. Those that keep on the screen stand clear of its edges and of the HUD.
/// Those that give way also stand clear of the others that do not ignore the rest, and of the floor's labels and pads
/// that belong to other things: a guest's bubble leaves a price on the floor readable, and the counter's notice leaves
/// the pad beside it free. Among them the one shown first keeps its place and the later ones step aside, so that
/// nothing on the screen jumps when a bubble appears.
std::vector<CanvasView> WorldViews(const Eye& eye) {
    const std::vector<UIArea> hud = KeepClear::Areas();
    const float gap = Canvas::ScreenMargin * Canvas::ScreenScale() / 2;
    std::vector<CanvasView> views;
    std::vector<size_t> givingWay;
    std::vector<UIArea> placed;
    struct OnTheFloor {
        UIArea area;
        const Object* piece;
    };
    std::vector<OnTheFloor> floor;
    for (const Ref<Canvas>& canvas : UILayout::ShownCanvases()) {
        if (canvas->space != Canvas::Space::World || !eye.MaySee(*canvas)) continue;
        const bool keeps = canvas->facesCamera && canvas->keepsOnScreen;
        if (keeps && canvas->sharing == Canvas::Sharing::GivesWay) {
            givingWay.push_back(views.size());
            views.push_back({canvas});
            continue;
        }
        views.push_back(eye.View(canvas, hud));
        const std::optional<UIArea> area = SeenArea(views.back());
        if (!area) continue;
        if (keeps && canvas->sharing == Canvas::Sharing::Holds) {
            placed.push_back({area->min - gap, area->max + gap});
        } else if (!canvas->facesCamera) {
            floor.push_back({*area, PieceOf(*canvas->Owner())});
        }
    }
    std::vector<UIArea> keepOut;
    for (const size_t index : givingWay) {
        const Ref<Canvas> canvas = views[index].canvas;
        const Object* piece = PieceOf(*canvas->Owner());
        keepOut = hud;
        keepOut.insert(keepOut.end(), placed.begin(), placed.end());
        for (const OnTheFloor& label : floor) {
            if (label.piece != piece) keepOut.push_back(label.area);
        }
        views[index] = eye.View(canvas, keepOut);
        if (const std::optional<UIArea> area = SeenArea(views[index]))
            placed.push_back({area->min - gap, area->max + gap});
    }
    return views;
}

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
        views = WorldViews(eye);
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
    if (!camera) return {canvas, Mat4(1), Mat4(0)};
    const Eye eye(*camera);
    // Where one that keeps on the screen stands depends on where the others do.
    if (canvas->facesCamera && canvas->keepsOnScreen && canvas->sharing == Canvas::Sharing::GivesWay) {
        for (const CanvasView& view : WorldViews(eye)) {
            if (view.canvas == canvas) return view;
        }
    }
    return eye.View(canvas, KeepClear::Areas());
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
