#pragma once

#include "core/Game.h"

namespace game {

/// Makes the character model on its object walk on the spot.
class ShopPlayerSkin final : public Component {
private:
    void OnStart() override;
};

}  // namespace game
