#pragma once

#include "core/Game.h"

namespace game {

enum class UIAnimation { UpDown };

/// Starts a state of the `Animator` on its object whenever that is shown.
class UIEffectAnimation final : public Component {
public:
    UIAnimation animation = UIAnimation::UpDown;

private:
    void OnEnable() override;
};

}  // namespace game
