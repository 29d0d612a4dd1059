#pragma once

#include "core/Game.h"
#include "player/GiverType.h"

namespace game {

/// Receives whole objects.
class ITaker {
public:
    virtual ~ITaker() = default;

    virtual int GetCapacity() const = 0;
    virtual int GetCurrentStackCount() const = 0;
    /// Never refuses: from now on the object is the receiver's.
    virtual void Take(Ref<Object> obj, GiverType giver) = 0;
};

}  // namespace game
