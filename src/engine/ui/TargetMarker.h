#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Marks its object as a goal for as long as that object is active.
class TargetMarker final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

/// On a rectangle of a screen canvas: keeps an arrow at its edge for each marker that is out of view.
class OffScreenIndicator final : public Component {
public:
    /// Points up.
    Template arrow;
    float margin = 80;

private:
    void OnAfterFrame() override;

    std::vector<Ref<Object>> arrows;
};

}  // namespace engine
