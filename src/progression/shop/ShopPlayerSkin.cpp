/*
 * Sets the animator's "Walk" flag at start, if there is an animator.
 */
#include "progression/shop/ShopPlayerSkin.h"

#include "engine/animation/Animator.h"

namespace game {

void ShopPlayerSkin::OnStart() {
    if (const auto animator = Get<Animator>()) animator->SetBool("Walk", true);
}

}  // namespace game
