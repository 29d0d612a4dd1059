#pragma once

#include "core/Game.h"

namespace game {

/// On the world canvas of the VIP menus: turns it to the camera, in front of the furniture.
class VipTablesCanvas final : public Component {
private:
    void OnCreate() override;
};

}  // namespace game
