#pragma once

#include "core/Game.h"
#include "player/GiverType.h"

namespace game {

class Trash;

/// Receives pieces of trash. The giver sets the pace, and checks for room if it cares.
class ITrashTaker {
public:
    virtual ~ITrashTaker() = default;

    virtual int GetCapacity() const = 0;
    virtual int GetCurrentStackCount() const = 0;
    /// Never refuses: from now on the piece is the receiver's.
    virtual void TakeTrash(Ref<Trash> trash, GiverType giver) = 0;
};

}  // namespace game
