#pragma once

#include "content/Content.h"

namespace game {
class GeneralCustomerIntract;
class TrashGenerator;
}  // namespace game

namespace content {

// What the kinds of seat are put together from.

/// Guests and staff stop this far outside an obstacle, where the navigation mesh begins.
inline constexpr float StandOff = 0.45f;

/// Something that is eaten at and then cleaned.
struct Seating {
    /// Stands on the floor, under the generator. The furniture and the places go here.
    Ref<Object> root;
    Vec2 footprint{0};
    Ref<TrashGenerator> generator;
    std::vector<Ref<GeneralCustomerIntract>> places;
};

/// An obstacle of that footprint whose trash lands on a top of that size and height, with its signs, stains and sponge.
Seating AddSeating(Ref<Object> parent, Vec2 footprint, Vec2 top, float topHeight);

/// A place at `seat`, which its guest walks up to from the nearer side in x.
Ref<GeneralCustomerIntract> AddPlace(Seating& seating, Vec3 seat, float yaw);

/// Where the guest's meal stands. Extra food is stacked beside it.
void AddMeal(Ref<GeneralCustomerIntract> place, Ref<Object> parent, Vec3 at, float yaw, float scale = 1);

/// A table with its chairs and places.
Seating AddTable(Ref<Object> parent, Theme theme, int places, int vipLevel = 0);

/// Where the chair of a table's place stands, and its yaw.
std::pair<Vec3, float> ChairOf(int place, int places);

/// Of a table with its chairs.
Vec2 TableFootprint(int places);

/// Mounts a model for the scripts that turn things about their local z axis, and answers the object to be turned.
Ref<Object> AddOnUprightHinge(Ref<Object> parent, Ref<Object> model, Vec3 at, float yaw);

}  // namespace content
