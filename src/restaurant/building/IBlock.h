#pragma once

#include <functional>

namespace game {

/// What a build spot opens when it is paid.
class IBlock {
public:
    virtual ~IBlock() = default;
    virtual void UnlockBuilding() = 0;
    /// An action that opens it in the save alone, for an advertisement's reply that comes after the scene has gone.
    virtual std::function<void()> UnlockInSave() const = 0;
};

}  // namespace game
