#pragma once

#include "content/scenes/Site.h"

// The room that every recording is made in.
namespace content::recording {

/// Centred on the origin. The door and the counter are at its -x, -z corner.
inline const Area Room{{-8, -10}, {8, 10}};

/// The room with its counter, its street and its garden. `floor` is a kind of floor.
RestaurantPlan PlanSet(Theme theme, std::string floor);

/// Builds the plan, with the managers and the player of a restaurant that is still dirty. Of the HUD only the coins
/// show, and no offer interrupts.
void BuildSet(Site& site);

/// Calls a function when the scene starts, for what a dormant scene cannot be told.
void AtStart(Ref<Object> object, std::function<void()> step);

/// A layer of dirt with its `PaintableTexture`.
Ref<Object> AddDirt(Ref<Object> parent, const Area& area);

struct BigBin {
    /// Tagged "TakeObject", with the trigger, which meets `Layer::Suction`. The caller adds the taker.
    Ref<Object> mouth;
    Ref<Object> model;
    Ref<Object> lid;
    Ref<Object> inside;
};
/// Named "BigBin".
BigBin AddBigBin(const Site& site, Vec3 at, float yaw);

/// A red sign on a billboard of its own, above a vacuum. Answers its plate.
Ref<Image> AddFullSign(Ref<Object> vacuum);

/// The trigger by which a load finds the bin.
void AddUnloadingReach(Ref<Object> object, float radius);

}  // namespace content::recording
