/*
 * Measures a drag against an anchor that creeps after the pointer, so the deflection of a pointer
 * held still fades to zero while drag events go on.
 */
#include "player/TouchManager.h"

#include "engine/input/Input.h"

namespace game {

void TouchManager::MouseDown() {
    previouseMousePos = Input::PointerPosition();
    isMouseUp = false;
}

void TouchManager::MouseDrag() {
    constexpr float FullDeflectionPixels = 100;
    constexpr float TrailPixelsPerSecond = 10;

    const Vec2 pointer = Input::PointerPosition();
    // A drag of 50 pixels gives 0.5; anything beyond 100 stays at 1.
    const Vec2 deflection = glm::clamp((pointer - previouseMousePos) / FullDeflectionPixels, -1.0f, 1.0f);
    X = deflection.x;
    Z = deflection.y;
    previouseMousePos = MoveTowards(previouseMousePos, pointer, TrailPixelsPerSecond * Time::Delta());
}

void TouchManager::MouseUp() {
    X = Z = 0;
    isMouseUp = true;
    MouseUpAction.Raise();
}

}  // namespace game
