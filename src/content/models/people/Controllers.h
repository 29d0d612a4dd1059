#pragma once

#include "engine/animation/Animator.h"

namespace content::people {

/// For everybody but the player: customers, staff, the courier and the investor.
engine::AnimatorControllerPtr CrowdController();
engine::AnimatorControllerPtr PlayerController();

}  // namespace content::people
