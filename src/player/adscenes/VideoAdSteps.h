#pragma once

#include <span>

#include "core/Game.h"

// What the scenes for recording video advertisements have in common. No part of the game opens those scenes.
namespace game {

/// One size of a vacuum. Both start hidden, on objects of their own.
struct VacuumLevel {
    /// Whatever cleans belongs on its object.
    Ref<Collider> collider;
    Ref<Object> model;
};

/// Shows a level, counted from 1, and hides those below it.
void ShowVacuumLevel(std::span<const VacuumLevel> levels, int level);

/// Pays for one money item, and saves.
void PayForMoneyItem();

inline constexpr int VideoPayout = 4680;

/// The end of a shot: plays the effect, and half a second later rains `VideoPayout` coins into the real wallet.
void PayOut(Ref<ParticleSystem> moneyVFX);

}  // namespace game
