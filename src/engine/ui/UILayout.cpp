/*
 * Finds the areas that rectangles anchor to and fits canvases and layout groups. Added canvases
 * and groups first wait in shared lists; FitCanvases and ArrangeGroups empty these and then go
 * over the screen canvases and the shown groups on each call. World canvases are fitted here only
 * once, when they leave the waiting list.
 */
#include "engine/ui/UILayout.h"

#include "engine/Application.h"
#include "engine/base/Global.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

struct LayoutState {
    /// Added since the last layout, shown or not.
    std::vector<Ref<Canvas>> newCanvases;
    std::vector<Ref<LayoutGroup>> newGroups;

    // Hidden canvases stay in this list too, and are fitted along with the others.
    std::vector<Ref<Canvas>> screenCanvases;
    std::vector<Ref<Canvas>> shownCanvases;
    std::vector<Ref<LayoutGroup>> shownGroups;
};

Global<LayoutState> state;

}  // namespace

std::vector<Ref<Canvas>>& UILayout::ShownCanvases() { return state->shownCanvases; }
std::vector<Ref<LayoutGroup>>& UILayout::ShownGroups() { return state->shownGroups; }

void UILayout::NoteAdded(Component& component) {
    if (LayoutGroup* group = Exactly<LayoutGroup>(component)) state->newGroups.emplace_back(group);
    if (Canvas* canvas = Exactly<Canvas>(component)) {
        // For an active canvas the space counts as unknown until FitCanvases has read it.
        canvas->spaceKnown = !canvas->Owner()->ActiveInHierarchy();
        state->newCanvases.emplace_back(canvas);
    } else if (!Exactly<UIRect>(component)) {
        return;
    }
    // The rectangle and the canvas can be added in either order: whichever comes second finds the
    // other here.
    if (UIRect* rect = Exactly<UIRect>(*component.Owner())) {
        rect->canvas = Exactly<Canvas>(*component.Owner());
        rect->Refit();
    }
}

UIArea UILayout::AreaOf(const Object* object) {
    for (; object; object = object->Parent().OrNull()) {
        if (const UIRect* rect = Exactly<UIRect>(*object)) return rect->Area();
    }
    return {};
}

void UILayout::Fit(Object& object, const UIArea& parent, Keep keep) {
    // The walk stops at the first rectangle on each branch and leaves what lies below to its
    // FitInto.
    if (UIRect* rect = Exactly<UIRect>(object)) return rect->FitInto(parent, keep);
    for (const auto& child : object.RawChildren()) Fit(*child, parent, keep);
}

void UILayout::Fit(Canvas& canvas) {
    Object& object = *canvas.Owner();
    if (canvas.space == Canvas::Space::Screen) {
        const Ref<Object> parent = object.Parent();
        object.SetPosition(Vec3(Vec2(Screen::Size()) * 0.5f, 0));
        object.SetRotation(NoRotation);
        // Dividing by the parent's scale cancels it: a screen scale of 2 under a parent of 0.5
        // gives a local 4. The lower bound avoids a division by zero under a flattened parent.
        object.SetLocalScale(Canvas::ScreenScale() / (parent ? glm::max(parent->WorldScale(), 1e-6f) : Vec3(1)));
    }
    if (UIRect* rect = Exactly<UIRect>(object)) rect->Refit();
}

void UILayout::FitCanvases() {
    // The list is taken out first, so a canvas added during the loop waits for the next call.
    for (const Ref<Canvas>& canvas : std::exchange(state->newCanvases, {})) {
        if (!canvas) continue;
        canvas->spaceKnown = true;
        if (canvas->space == Canvas::Space::Screen) {
            state->screenCanvases.push_back(canvas);
        } else {
            Fit(*canvas);
        }
    }
    // Destroyed canvases compare equal to an empty reference and must go before the loop below
    // uses them.
    std::erase(state->screenCanvases, Ref<Canvas>());
    for (const Ref<Canvas>& canvas : state->screenCanvases) Fit(*canvas);
}

void UILayout::ArrangeGroups() {
    // New groups are arranged once even while hidden, provided that they are enabled.
    for (const Ref<LayoutGroup>& group : std::exchange(state->newGroups, {})) {
        if (group && group->Enabled()) group->Arrange();
    }
    for (const Ref<LayoutGroup>& group : state->shownGroups) group->Arrange();
}

}  // namespace engine
