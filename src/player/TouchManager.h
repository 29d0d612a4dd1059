#pragma once

#include "core/Singleton.h"

namespace game {

/// Turns a drag into a stick-like vector. Its three methods are for the events of a screen-wide `TouchArea`.
class TouchManager final : public Singleton<TouchManager> {
public:
    /// Each in -1..1, and 0 after the release. The screen's y drives `Z`.
    float X = 0;
    float Z = 0;
    bool isMouseUp = true;
    Event<> MouseUpAction;

    void MouseDown();
    void MouseDrag();
    void MouseUp();

private:
    /// What the drag is measured from; it trails the pointer.
    Vec2 previouseMousePos{0};
};

}  // namespace game
