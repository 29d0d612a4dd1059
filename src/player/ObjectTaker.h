#pragma once

#include "player/ITaker.h"

namespace game {

/// Swallows whatever it is given, and always has room.
class ObjectTaker : public Component, public ITaker {
public:
    int GetCapacity() const override { return 1; }
    int GetCurrentStackCount() const override { return 0; }
    void Take(Ref<Object> obj, GiverType giver) override;
};

}  // namespace game
