#pragma once

namespace game {

/// Somebody who can swim; the water zones say when.
class IWaterAnim {
public:
    virtual ~IWaterAnim() = default;

    virtual bool InWater() const = 0;
    virtual void SetInWater(bool value) = 0;
};

}  // namespace game
