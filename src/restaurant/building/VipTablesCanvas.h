#pragma once

#include "core/Game.h"

namespace game {

/// Makes the `Canvas` on its object, which holds the VIP menus, a world canvas in front of the furniture.
class VipTablesCanvas final : public Component {
private:
    void OnCreate() override;
};

}  // namespace game
