#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace engine {

/// Takes the touches on its object's rectangle, one finger at a time. Every press gets its release, at the latest when
/// the control is hidden. Points are screen pixels.
class UIControl : public Component {
protected:
    bool IsHeld() const { return finger.has_value(); }
    void OnDisable() override { LetGo(); }

private:
    friend class TouchRouter;

    virtual void OnPress(Vec2 /*point*/) {}
    virtual void OnDrag(Vec2 /*point*/) {}
    virtual void OnRelease() {}
    /// After the release, when the finger lifted on the control.
    virtual void OnClick() {}

    void LetGo() {
        if (std::exchange(finger, std::nullopt)) OnRelease();
    }

    std::optional<int> finger;
};

}  // namespace engine
