#pragma once

#include "core/Game.h"

namespace game {

/// A marker that rises and shrinks away whenever it is shown.
class AddMoneyEffect final : public Component {
private:
    void OnEnable() override;
};

}  // namespace game
