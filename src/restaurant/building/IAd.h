#pragma once

namespace game {

/// The reward that a gift or booster spot grants.
class IAd {
public:
    virtual ~IAd() = default;
    virtual void RewardAction() = 0;
};

}  // namespace game
