#pragma once

#include "content/models/Parts.h"

namespace content::scenery {

enum class Emblem { Burger, Soda, Fries, Star, Fish, Anchor, Pizza, Cup, Donut, Padlock };

/// A flat picture for a sign or a poster, facing -z.
void AddEmblem(MeshBuilder& b, Emblem emblem, Vec3 center, float size);
/// What a restaurant of that theme puts on its sign.
Emblem EmblemOf(Theme theme);

}  // namespace content::scenery
