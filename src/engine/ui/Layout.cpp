/*
 * Places the children of layout groups and the content of scroll views by setting their local
 * positions. A group arranges the groups directly below it, measures its children and then places
 * them. A scroll view arranges its content first, since the size found there limits how far it may
 * scroll. Drags change `scrolled` at once and are also summed up for the frame, from which
 * `OnAfterFrame` derives the speed that carries on after the release.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"
#include "engine/ui/CanvasView.h"
#include "engine/ui/UILayout.h"

namespace engine {
namespace {

/// The share of a fling's speed that is left after a second.
constexpr float FlingDecay = 0.05f;
/// The speed of a fling is that of the finger over about this many seconds.
constexpr float FlingMemory = 0.06f;

/// Null unless a layout group places that child.
const UIRect* ArrangedRect(const Object& child) { return child.ActiveSelf() ? Exactly<UIRect>(child) : nullptr; }

void ArrangeGroupOn(const Object& object) {
    if (LayoutGroup* group = Exactly<LayoutGroup>(object); group && group->Enabled()) group->Arrange();
}

}  // namespace

void LayoutGroup::OnEnable() {
    UILayout::ShownGroups().emplace_back(this);
    Arrange();
}

void LayoutGroup::OnDisable() { std::erase(UILayout::ShownGroups(), Ref(this)); }

void LayoutGroup::Arrange() {
    UIRect* own = Exactly<UIRect>(*Owner());
    if (!own) return;

    int count = 0;
    Vec2 sum{0};
    Vec2 largest{0};
    for (const auto& child : Owner()->RawChildren()) {
        const UIRect* rect = ArrangedRect(*child);
        if (!rect) continue;
        // Inner groups go first, since one that fits its content changes the size read below.
        ArrangeGroupOn(*child);
        ++count;
        sum += rect->Size();
        largest = glm::max(largest, rect->Size());
    }

    // At least 1, as the next line divides by it even when there are no children.
    const int perRow = kind == Kind::Grid ? std::max(columns, 1) : kind == Kind::Row ? std::max(count, 1) : 1;
    // Rounded up: seven children in three columns give (7 + 2) / 3 = 3 lines, the last with one
    // child.
    const Vec2 cells(std::min(count, perRow), (count + perRow - 1) / perRow);
    const int along = kind == Kind::Row ? 0 : 1;
    Vec2 block = largest * cells;
    // In rows and columns each child takes its own length, while the cells of a grid are all as
    // large as the largest child.
    if (kind != Kind::Grid) block[along] = sum[along];
    block += spacing * glm::max(cells - 1.f, 0.f);
    // Has to come before its own area is read for placing, which depends on the new span.
    if (fitsContent) own->SetSpan(along, block[along] + 2 * padding[along]);

    // From the top left corner, with y down.
    const UIArea area = own->Area();
    Vec2 start = (area.Size() - block) * 0.5f;
    if (!centered) start[along] = padding[along];
    Vec2 corner = start;
    int placed = 0;
    for (const auto& child : Owner()->RawChildren()) {
        const UIRect* rect = ArrangedRect(*child);
        if (!rect) continue;
        const UIArea item = rect->Area();
        Vec2 cell = largest;
        if (kind != Kind::Grid) cell[along] = item.Size()[along];
        const Vec2 middle = corner + cell * 0.5f;
        // A child's rectangle need not be centred on its position, so the offset of its centre is
        // taken off.
        const Vec2 position = Vec2(area.min.x + middle.x, area.max.y - middle.y) - item.Center();
        child->SetLocalPosition(Vec3(position, child->LocalPosition().z));
        corner.x += cell.x + spacing.x;
        if (++placed % perRow == 0) corner = {start.x, corner.y + cell.y + spacing.y};
    }
}

void ScrollView::ScrollTo(Ref<Object> item) {
    const UIRect* rect = item ? Exactly<UIRect>(*item) : nullptr;
    if (!rect) return;
    PlaceContent();
    const UIArea view = UILayout::AreaOf(Owner().OrNull());
    const UIArea area = AreaInView(*rect);
    // First the far edge: scrolls on by what the item sticks out at the bottom or right.
    scrolled += std::max(Along(area.At({1, 0}) - view.At({1, 0})), 0.f);
    // `AreaInView` goes by current positions, so the content must move before the item is measured
    // again.
    PlaceContent();
    // The near edge comes last and wins, so an item larger than the view shows its start.
    scrolled += std::min(Along(AreaInView(*rect).At({0, 1}) - view.At({0, 1})), 0.f);
    speed = 0;
    PlaceContent();
}

void ScrollView::OnEnable() {
    speed = 0;
    PlaceContent();
}

void ScrollView::OnAfterFrame() {
    const float delta = Time::UnscaledDelta();
    const float dragged = std::exchange(draggedThisFrame, 0.f);
    if (!IsHeld()) {
        scrolled += speed * delta;
        // The power makes the slowdown independent of the frame rate: two frames of half a second
        // leave the same 0.05 as one of a second.
        speed = std::abs(speed) > 1 ? speed * std::pow(FlingDecay, delta) : 0;
    } else if (delta > 0) {
        // A frame of 0.015 seconds goes a quarter of the way to the finger's speed, so a finger
        // that rests before letting go flings less.
        speed = Lerp(speed, dragged / delta, delta / FlingMemory);
    }
    PlaceContent();
}

void ScrollView::OnPress(Vec2 point) {
    speed = 0;
    fingerAt = Along(CanvasView::Around(*Owner()).ToLocal(*Owner(), point).value_or(Vec2(0)));
}

void ScrollView::OnDrag(Vec2 point) {
    const std::optional<Vec2> local = CanvasView::Around(*Owner()).ToLocal(*Owner(), point);
    if (!local) return;
    // Old position less new one: in a vertical view, a finger that moves up by 10 scrolls on by
    // 10.
    const float step = std::exchange(fingerAt, Along(*local)) - Along(*local);
    scrolled += step;
    draggedThisFrame += step;
}

UIArea ScrollView::AreaInView(const UIRect& rect) const {
    // By local positions, which hold while a panel pops up from a scale of nothing.
    Vec2 offset{0};
    for (Ref<Object> object = rect.Owner(); object && object != Owner(); object = object->Parent()) {
        offset += Vec2(object->LocalPosition());
    }
    const UIArea area = rect.Area();
    return {area.min + offset, area.max + offset};
}

void ScrollView::PlaceContent() {
    if (!content) return;
    ArrangeGroupOn(*content->Owner());
    const UIArea view = UILayout::AreaOf(Owner().OrNull());
    const UIArea area = AreaInView(*content);
    const int axis = horizontal ? 0 : 1;
    // Content shorter than the view gets the range 0 to 0 and stays at the start.
    scrolled = std::clamp(scrolled, 0.f, std::max(area.Size()[axis] - view.Size()[axis], 0.f));
    // Measured from where the content is now, so placing it again moves it no further.
    const Vec2 shift =
        horizontal ? Vec2(view.min.x - scrolled - area.min.x, 0) : Vec2(0, view.max.y + scrolled - area.max.y);
    content->Owner()->SetLocalPosition(content->Owner()->LocalPosition() + Vec3(shift, 0));
}

}  // namespace engine
