#pragma once

#include "core/Game.h"

namespace game {

/// A trigger that has the customers who pass it look for their path anew.
class Gate final : public Component {
private:
    void OnTriggerEnter(Ref<Collider> other) override;
};

}  // namespace game
