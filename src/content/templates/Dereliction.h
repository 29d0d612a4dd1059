#pragma once

#include "content/Content.h"

namespace game {
class TrashBuilder;
}

namespace content {

class Site;

/// What makes a zone look long neglected.
struct Dereliction {
    /// A layer of grime, in which the player's vacuum leaves a clean track.
    Ref<Object> grime;
    Ref<TrashBuilder> litter;
    /// Broken furniture, standing where the zone's seats will.
    std::vector<Ref<Object>> wrecks;
};

/// All of it goes under `parent`. Zones count from 1.
Dereliction AddDereliction(const Site& site, int zone, Ref<Object> parent);

/// Stops the player while it is shown. Unlike an obstacle it leaves no trace in anybody's paths.
void AddPassingObstacle(Ref<Object> object, Vec2 size, Vec3 offset = Vec3(0));

}  // namespace content
