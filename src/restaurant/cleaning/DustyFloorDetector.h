#pragma once

#include "core/Game.h"

namespace game {

/// Points a counter at the texture of each collider tagged "DustyFloor" that its trigger enters.
class DustyFloorDetector final : public Component {
public:
    Ref<ChannelCounter> channelCounter;

private:
    void OnTriggerEnter(Ref<Collider> other) override;
};

}  // namespace game
