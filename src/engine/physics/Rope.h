#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// A slack hose between two objects, which drags over the floor and is drawn as a tube. Only for show, unless it tows.
class Rope final : public Component {
public:
    Ref<Object> from;
    Ref<Object> to;
    float length = 3;
    float thickness = 0.12f;
    Color color = White;
    /// Pulled along the floor, and turned to follow, once the rope is taut.
    Ref<Object> towed;

private:
    void OnEnable() override;
    void OnAfterFrame() override;

    void Tow() const;
    void Settle(Vec3 start, Vec3 end, float seconds);
    void Draw() const;

    std::vector<Vec3> points;
};

}  // namespace engine
