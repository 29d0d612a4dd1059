#pragma once

#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Object.h"

namespace engine {

class Joystick;
class ScrollView;
class UIControl;

/// Hands each finger to the control on which it came down, and the keys to the input field or the joystick.
class TouchRouter {
public:
    static Ref<Object> HitTest(Vec2 point);

    void Process();

private:
    struct Grip {
        int finger = 0;
        Vec2 start{0};
        Ref<UIControl> control;
        /// Takes the finger over once it has moved far enough.
        Ref<ScrollView> scrollView;
    };

    void Begin(const Touch& touch);
    static void Move(Grip& grip, Vec2 point);
    static void End(const Grip& grip, const Touch& touch);
    static void Press(const Grip& grip, Vec2 point);
    static bool Holds(const Grip& grip);
    void RouteKeys();

    std::vector<Grip> grips;
    Ref<Joystick> steeredByKeys;
};

}  // namespace engine
