#pragma once

#include "content/data/RestaurantPlan.h"
#include "content/models/People.h"
#include "engine/ui/Sprite.h"

namespace engine {
class NavAgent;
}

namespace game {
class Assistant;
}

namespace content {

/// Where trash is stacked on a back. The first piece lands at twice this height.
inline const Vec3 BackStackPoint{0, 0.36f, -0.55f};

/// The agent of anybody who walks by themselves.
Ref<NavAgent> AddAgent(Ref<Object> walker, float speed = 3.5f);

/// Hires a cleaner with the piece's block: its post and the cleaner itself go into the block's building, which must
/// exist. It rests at the piece's place and looks at the piece's zone first.
Ref<Assistant> AddAssistant(const Piece& piece, Ref<Object> blockObject, Job job, Theme theme);

/// A picture of somebody in that uniform.
Sprite StaffIcon(Job job, Theme theme);

}  // namespace content
