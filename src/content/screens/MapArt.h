#pragma once

#include <array>

#include "content/Content.h"
#include "engine/ui/Sprite.h"

namespace content {

/// A restaurant as the map shows it.
struct MapPlace {
    const char* name;
    const char* dish;
    Color color;
    /// The middle of its shop front, in canvas units from the middle of the map.
    Vec2 at;
};

inline const Vec2 MapSize{920, 1500};
/// In the order of `RestaurantName`.
const std::array<MapPlace, 5>& MapPlaces();

/// The country, and the road that passes every place.
Sprite MapSprite();
Sprite ShopFrontSprite(const MapPlace& place);

}  // namespace content
