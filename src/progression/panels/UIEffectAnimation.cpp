/*
 * Raises the animator's "UpDown" bool each time the component is enabled.
 */
#include "progression/panels/UIEffectAnimation.h"

#include "engine/animation/Animator.h"

namespace game {

void UIEffectAnimation::OnEnable() {
    if (animation == UIAnimation::UpDown) Get<Animator>()->SetBool("UpDown", true);
}

}  // namespace game
