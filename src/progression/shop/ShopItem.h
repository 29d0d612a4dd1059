#pragma once

#include "core/Game.h"
#include "core/RestaurantName.h"
#include "engine/ui/Sprite.h"
#include "progression/shop/VersionName.h"

namespace game {

enum class ShopItemType { Skin, Pet };

/// How an item is obtained. `Event` items are given by an offer.
enum class ActiveMethod { DefaultActive, Event, RealMoney, Gem, Coin, Ad };

/// One skin or pet of the catalogue. Its state lives in the save store, so every copy of an item shares it.
struct ShopItem {
    RestaurantName unlockRestaurant = RestaurantName::Restaurant1;
    ShopItemType type = ShopItemType::Skin;
    VersionName version = VersionName::None;
    /// The avatar with its `Animator`, or the pet with its `PetFollow`.
    Template prefab;
    Sprite image;
    /// Shown on a locked cell.
    Sprite icon;
    ActiveMethod activeMethod = ActiveMethod::DefaultActive;
    int price = 0;
    float speedMultiplier = 1;
    int stackCount = 0;
    float profitMultiplier = 1;
    /// Shown while it is locked.
    std::string description;
    int requiredAd = 3;

    /// The start of its save keys: "SkinVersion3".
    std::string Name() const;
    /// It may be obtained.
    bool IsUnlocked() const;
    void SetIsUnlocked(bool value) const;
    /// It is owned.
    bool IsActive() const;
    void SetIsActive(bool value) const;
    int WatchedAd() const;
    void AdWatched(int count) const;
    bool IsSelected() const;
    void SetSelected() const;
};

}  // namespace game
