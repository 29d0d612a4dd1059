#pragma once

#include "core/Game.h"

namespace game {

/// A pile that gives up its top piece.
class IStack {
public:
    virtual ~IStack() = default;

    virtual Ref<Object> PopTrash() = 0;
};

}  // namespace game
