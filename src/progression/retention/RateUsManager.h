#pragma once

#include "core/Instanced.h"
#include "core/SavedValue.h"

namespace game {

/// Remembers how far the player has been asked for a rating.
class RateUsManager final : public Instanced<RateUsManager> {
public:
    SAVED_PROPERTY(bool, RateSubmited, "RateSM", false)

    bool FirstRateUsShowDone() const { return firstRateUsShowDone; }
    void SetFirstRateUsShowDone(bool value) { firstRateUsShowDone = value; }
    bool SecondRateUsShowDone() const { return secondRateUsShowDone; }
    void SetSecondRateUsShowDone(bool value) { secondRateUsShowDone = value; }

    /// The hook for a store's in-app review, which none of our channels has.
    void RateAndReview() {}
    /// Opens the game's store page, when the deployment names one.
    void DirectlyOpen();

private:
    void OnCreate() override { ClaimInstance(); }

    bool firstRateUsShowDone = false;
    bool secondRateUsShowDone = false;
};

}  // namespace game
