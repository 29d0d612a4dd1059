#pragma once

#include "core/CurrencyType.h"
#include "core/Game.h"
#include "core/SavedValue.h"
#include "engine/ui/Sprite.h"
#include "restaurant/building/BuildingType.h"

namespace game {

class IBlock;

/// A build spot: the player stands still on it to pay for the nearest `IBlock` above it.
///
/// It needs a trigger on its object that meets the collider tagged "Player". Its parent's name is part of the key of
/// the remaining cost. The widgets are optional, except that an advertisement spot needs `progressImage`.
class Builder final : public Component {
public:
    static constexpr float buyInterval = 0.05f;

    BuildingType buildingType = BuildingType::RelaxPosition;
    Ref<Text> costText;
    /// Rests at scale 1, and swells while the player is on the spot.
    Ref<Object> costImage;
    bool useGeneralCostMultiplier = true;
    int cost = 0;
    /// It takes nothing while the joystick is held.
    bool buildOnMouseUp = true;
    CurrencyType currency = CurrencyType::Money;
    bool openWithAd = false;
    Ref<Text> adText;
    /// Starts empty.
    Ref<Image> progressImage;
    /// The badges of a paid spot and of an advertisement spot; one of them is shown.
    Ref<Image> costBox;
    Ref<Image> adBox;
    /// Takes the cleaners' cost multiplier instead of the tables'.
    bool isCleaner = false;

    /// What is left to pay, and the whole price. Both are 0 until the spot was first shown.
    int CurrentCost() const { return currentCost; }
    int FinalCost() const { return finalCost; }
    /// Relabels the spot; saves nothing.
    void SetCurrentCost(int value);
    /// Asks for another price, with no multiplier. A saved remainder still holds.
    void Reprice(int price);
    void InitFreeBox();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;

    Routine _Buy();
    Routine _AdOpenProgress();
    bool PlayerIsSteering() const;
    int BuyCurrency() const;
    void SetBuyCurrency(int value);
    void Pay(int amount);
    void ThrowCoin();
    void Complete();
    void SaveProgress() const;
    SavedValue<int> SavedCost(int fallback = 0) const;

    Ref<IBlock> block;
    Sprite adSprite;
    RoutineHandle visit;
    int currentCost = 0;
    int finalCost = 0;
};

}  // namespace game
