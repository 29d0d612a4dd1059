/*
 * Checks the block on every tenth frame and pauses the swing unless it is busy, so a change can
 * show a few frames late.
 */
#include "restaurant/service/HammockAnimation.h"

#include "core/MotionScripts.h"
#include "restaurant/building/Block.h"

namespace game {

void HammockAnimation::OnStart() {
    if (!block) block = GetInParent<Block>();
}

void HammockAnimation::OnFrame() {
    constexpr int FramesPerCheck = 10;
    if (Time::FrameCount() % FramesPerCheck == 0) pend->pause = !block->IsBusy();
}

}  // namespace game
