/*
 * Turns what a customer is doing into animator flags: a pose raises its own flag, drops flags that
 * would compete with it, and shows or hides the tray where that matters.
 */
#include <initializer_list>

#include "core/IfPresent.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "restaurant/customers/Customer.h"
#include "restaurant/customers/FoodHandler.h"

namespace game {

namespace {

// Clears first and sets last, so a name given in both places ends up set.
void Switch(Animator& animator, const char* on, std::initializer_list<const char*> off) {
    for (const char* name : off) animator.SetBool(name, false);
    animator.SetBool(on, true);
}

}  // namespace

void Customer::ShowTray(bool shown) { SetShown(foodHandler, shown); }

void Customer::IdleAnimation() { Switch(*anim, "Idle", {"Walk"}); }

void Customer::WalkAnimation() {
    Switch(*anim, "Walk", {"Idle", "Lay1", "SitTable", "Eat", "Carry", "IdleCarry", "Swim"});
    if (isVIPZone) Switch(*anim, "Walk", {"Dance1", "Dance2", "Dance3"});
}

void Customer::CarryingAnimation() {
    ShowTray(true);
    Switch(*anim, "Carry", {"IdleCarry", "Walk", "Swim"});
}

void Customer::IdleCarryAnimation() { Switch(*anim, "IdleCarry", {"Walk", "Idle"}); }

void Customer::SwimAnimation() { Switch(*anim, "Swim", {"Lay2"}); }

void Customer::Lay1Animation() {
    ShowTray(false);
    Switch(*anim, "Lay1", {"Carry", "Swim"});
}

void Customer::SitTableAnimation() {
    ShowTray(false);
    Switch(*anim, "SitTable", {"Carry", "Swim"});
}

void Customer::EatAnimation() {
    ShowTray(false);
    // Clears no flag, so "SitTable" or "Lay1" stays set beneath it.
    anim->SetBool("Eat", true);
}

void Customer::AngryAnimation() { anim->SetTrigger("Angry"); }

void Customer::SurpriseAnimation() { anim->SetTrigger("Surprise"); }

void Customer::ExitWater() {
    // A customer lying in the water keeps both its pose and its water flag.
    if (layInWater) return;
    inWater = false;
    WalkAnimation();
}

void Customer::PlayAngryVFX() {
    // Picking needs at least one effect to choose from.
    if (!angryVFX.empty()) Random::Pick(angryVFX)->Play();
}

}  // namespace game
