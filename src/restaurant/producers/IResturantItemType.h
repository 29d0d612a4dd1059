/*
 * Lets callers ask for an item type without knowing the class behind it.
 */
#pragma once

#include "player/ServiceType.h"

namespace game {

class IResturantItemType {
public:
    virtual ~IResturantItemType() = default;
    virtual ServiceType ResturantItem() const = 0;
};

}  // namespace game
