/*
 * Works out UI rectangles from anchors, pivot and size delta, and carries changes down the object
 * tree. The anchor, pivot and size setters end in Refit, which moves the object with its anchors
 * and passes a changed area on to the children. Canvases, keep-clear rectangles and triggers enter
 * shared lists when enabled and leave them when disabled; Areas and DetectAll walk those lists.
 */
#include "engine/ui/UIRect.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/base/Global.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasView.h"
#include "engine/ui/UILayout.h"

namespace engine {
namespace {

Global<std::vector<Ref<Trigger2D>>> shownTriggers;
Global<std::vector<Ref<KeepClear>>> shownKeepClears;

UIArea WorldArea(const Object& object) {
    const UIArea area = UILayout::AreaOf(&object);
    const Bounds bounds = Bounds{Vec3(area.min, 0), Vec3(area.max, 0)}.Transformed(object.WorldMatrix());
    return {bounds.min, bounds.max};
}

}  // namespace

void UIRect::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    Refit();
}

void UIRect::SetPivot(Vec2 fraction) {
    pivot = fraction;
    Refit();
}

void UIRect::SetSizeDelta(Vec2 value) {
    if (std::exchange(sizeDelta, value) != value) Refit();
}

void UIRect::SetSpan(int axis, float length) {
    Vec2 delta = sizeDelta;
    // The anchors already supply part of the length, so the delta holds the rest. In a parent 400
    // wide with anchors at 0.25 and 0.75, a length of 300 gives 300 - 400 * 0.5 = 100.
    delta[axis] = length - ParentArea().Size()[axis] * (anchorMax - anchorMin)[axis];
    SetSizeDelta(delta);
}

void UIRect::Stretch(Vec2 margin) {
    sizeDelta = margin * -2.f;
    SetAnchors(Vec2(0), Vec2(1));
    // Shifts the pivot so that the margin is equal on both sides. With a pivot of 0 and a margin
    // of 10, the rectangle starts 10 inside the parent; with a centred pivot the shift is 0.
    SetAnchoredPosition(margin * (1.f - 2.f * pivot));
}

Vec2 UIRect::AnchoredPosition() const { return Vec2(Owner()->LocalPosition()) - anchorPoint; }

void UIRect::SetAnchoredPosition(Vec2 position) {
    Owner()->SetLocalPosition(Vec3(anchorPoint + position, Owner()->LocalPosition().z));
}

// Where the anchors coincide the parent's size would be multiplied by zero, so looking it up is
// skipped.
Vec2 UIRect::Size() const { return SizeIn(anchorMin == anchorMax ? UIArea() : ParentArea()); }

UIArea UIRect::Area() const {
    const Vec2 size = Size();
    const Vec2 min = -size * (CoversScreen() ? Vec2(0.5f) : pivot);
    return {min, min + size};
}

bool UIRect::ContainsScreenPoint(Vec2 point) const {
    const std::optional<Vec2> local = CanvasView::Around(*Owner()).ToLocal(*Owner(), point);
    return local && Area().Contains(*local);
}

bool UIRect::CoversScreen() const { return canvas && canvas->space == Canvas::Space::Screen; }

UIArea UIRect::ParentArea() const { return canvas ? UIArea() : UILayout::AreaOf(Owner()->Parent().OrNull()); }

Vec2 UIRect::SizeIn(const UIArea& parent) const {
    if (CoversScreen()) return Vec2(Screen::Size()) / Canvas::ScreenScale();
    return parent.Size() * (anchorMax - anchorMin) + sizeDelta;
}

void UIRect::Refit() { FitInto(ParentArea(), Keep::Local); }

void UIRect::FitInto(const UIArea& parent, Keep keep) {
    // Must be read before anchorPoint changes, since it is measured from the old one.
    const Vec2 anchored = AnchoredPosition();
    const Vec2 point = canvas ? Vec2(0) : parent.At(anchorMin + (anchorMax - anchorMin) * pivot);
    if (std::exchange(anchorPoint, point) != point && keep == Keep::Local) SetAnchoredPosition(anchored);

    const UIArea area = Area();
    // An unchanged area ends the descent. Children are placed in this object's own space, so
    // moving it alone does not call for refitting them.
    if (std::exchange(fitted, area) == area) return;
    for (const auto& child : Owner()->RawChildren()) UILayout::Fit(*child, area, Keep::Local);
}

float Canvas::ScreenScale() {
    // The smaller ratio lets the whole reference size fit: 1080 by 2400 pixels gives 1 and 1.25,
    // hence 1. Raising the size to at least 1 keeps the scale above zero, as SizeIn divides by it.
    const Vec2 fit = Vec2(glm::max(Screen::Size(), 1)) / ReferenceSize;
    return std::min(fit.x, fit.y);
}

void Canvas::OnEnable() {
    UILayout::ShownCanvases().emplace_back(this);
    if (spaceKnown) UILayout::Fit(*this);
}

void Canvas::OnDisable() { std::erase(UILayout::ShownCanvases(), Ref(this)); }

std::vector<UIArea> KeepClear::Areas() {
    const float margin = Canvas::ScreenMargin * Canvas::ScreenScale();
    std::vector<UIArea> areas;
    for (const Ref<KeepClear>& keeper : *shownKeepClears) {
        const UIArea area = WorldArea(*keeper->Owner());
        areas.push_back({area.min - margin, area.max + margin});
    }
    return areas;
}

void KeepClear::OnEnable() { shownKeepClears->emplace_back(this); }
void KeepClear::OnDisable() { std::erase(*shownKeepClears, Ref(this)); }

void Trigger2D::OnEnable() { shownTriggers->emplace_back(this); }

void Trigger2D::OnDisable() {
    std::erase(*shownTriggers, Ref(this));
    touching.clear();
}

void Trigger2D::DetectAll() {
    const std::vector<Ref<Trigger2D>>& triggers = *shownTriggers;
    std::vector<UIArea> areas;
    for (const Ref<Trigger2D>& trigger : triggers) areas.push_back(WorldArea(*trigger->Owner()));

    // The hooks may hide triggers, so they run after the search.
    std::vector<std::pair<Ref<Object>, Ref<Object>>> entries;
    for (size_t i = 0; i < triggers.size(); ++i) {
        // Taking the old list out leaves an empty one to refill, so pairs that have parted are
        // forgotten and can enter again later.
        const auto before = std::exchange(triggers[i]->touching, {});
        for (size_t k = 0; k < triggers.size(); ++k) {
            // Rectangles that merely share an edge have an empty intersection and do not count. A
            // pair is met once from either side, so both objects can be told.
            if (k == i || areas[i].Within(areas[k]).IsEmpty()) continue;
            triggers[i]->touching.push_back(triggers[k]);
            if (std::ranges::count(before, triggers[k]) == 0) {
                entries.emplace_back(triggers[i]->Owner(), triggers[k]->Owner());
            }
        }
    }
    for (const auto& [listener, other] : entries) World::TellTrigger2DEnter(listener, other);
}

}  // namespace engine
