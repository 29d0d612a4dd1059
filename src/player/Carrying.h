#pragma once

#include "core/GameManager.h"
#include "engine/tween/Tween.h"

namespace game {

/// The arc of a piece that is handed over, to a place under its new parent.
inline Tween HopTo(Ref<Object> piece, Vec3 localPosition, float seconds = GameManager::MoveObjectsDuration) {
    return Tween::LocalJump(piece, localPosition, GameManager::JumpPower, GameManager::NumJump, seconds);
}

}  // namespace game
