/*
 * Connects the engine's frame steps and UI queries to layout, touch routing and triggers. Queries,
 * input and layout fit the canvases before using any rectangle, so they work with current
 * positions.
 */
#include "engine/ui/UISystem.h"

#include "engine/base/Error.h"
#include "engine/base/Global.h"
#include "engine/ui/CanvasView.h"
#include "engine/ui/TouchRouter.h"
#include "engine/ui/UILayout.h"

namespace engine {
namespace {

Global<TouchRouter> router;

}  // namespace

Ref<Object> UISystem::HitTest(Vec2 screenPoint) {
    UILayout::FitCanvases();
    return TouchRouter::HitTest(screenPoint);
}

std::optional<Vec2> UISystem::ScreenCenter(Ref<Object> object) {
    if (!object || !object->ActiveInHierarchy()) return std::nullopt;
    UILayout::FitCanvases();
    const CanvasView view = CanvasView::Around(*object);
    if (!view.canvas || !view.canvas->Enabled()) return std::nullopt;
    // Without a rectangle of its own, the object is represented by its origin.
    const UIRect* rect = Exactly<UIRect>(*object);
    return view.ToScreen(*object, rect ? rect->Area().Center() : Vec2(0));
}

void UISystem::ProcessInput() {
    UILayout::FitCanvases();
    Guarded([] { router->Process(); });
    // Runs after the controls have handled input, so objects they moved are compared at their new
    // places.
    Trigger2D::DetectAll();
}

void UISystem::Layout() {
    UILayout::FitCanvases();
    UILayout::ArrangeGroups();
}

void UISystem::AnchorUnder(Object& object, const Object* parent, Keep keep) {
    UILayout::Fit(object, UILayout::AreaOf(parent), keep);
}

void UISystem::NoteAdded(Component& component) { UILayout::NoteAdded(component); }

}  // namespace engine
