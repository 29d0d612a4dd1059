#pragma once

namespace game {

/// What a carried service item is.
enum class ServiceType {
    Hamber,
    Fish,
    Pizza,
    Coffe,
    Item5,
    Item6,
    Item7,
    Item8,
    Item9,
    Item10,
    Spray,
    ExtraFoodSoda,
    ExtraFoodDonut,
    ExtraFoodFrenchFries,
};

}  // namespace game
