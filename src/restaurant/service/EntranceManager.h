#pragma once

#include "core/Game.h"

namespace game {

/// The trigger around an entrance station, where the customers and the delivery customer vanish between visits.
class EntranceManager final : public Component {
private:
    void OnTriggerEnter(Ref<Collider> other) override;
};

}  // namespace game
