#pragma once

#include <optional>

#include "engine/scene/Object.h"

namespace engine::UISystem {

/// The control or blocking image that a touch there would reach; empty when there is none.
Ref<Object> HitTest(Vec2 screenPoint);
/// The screen point of the middle of a UI object, on either kind of canvas; nothing when it is not shown.
std::optional<Vec2> ScreenCenter(Ref<Object> object);

// The engine's side.
/// Hands this frame's touches and keys to the controls.
void ProcessInput();
/// Fits the screen canvases, anchors and layout groups: before a scene wakes, and after the after-frame hooks.
void Layout();
/// Ties the rectangles at and under `object` to a new parent: they keep their place, or their anchored position.
void AnchorUnder(Object& object, const Object* parent, Keep keep);
/// Called for every new component, dormant or not, before its hooks.
void NoteAdded(Component& component);

}  // namespace engine::UISystem
