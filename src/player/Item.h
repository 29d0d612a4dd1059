#pragma once

#include "core/Game.h"
#include "player/ServiceType.h"

namespace game {

/// On the root of every carried service item.
class Item final : public Component {
public:
    ServiceType serviceType = ServiceType::Hamber;
};

}  // namespace game
