#pragma once

namespace game {

/// What a build spot opens when it is paid.
class IBlock {
public:
    virtual ~IBlock() = default;
    virtual void UnlockBuilding() = 0;
};

}  // namespace game
