#pragma once

#include "core/Instanced.h"
#include "core/RestaurantName.h"
#include "core/SavedValue.h"

namespace game {

/// Turns the saved position in the tuned restaurant order into a scene, and fades between restaurants.
/// It outlives scenes, so the fade panel and the loading text belong under its object.
class Loader final : public Instanced<Loader> {
public:
    /// The build index of restaurant 1. The others follow it, and then the tutorial scene.
    int firstAreaIndex = 2;
    Ref<Image> fadePanel;
    bool autoLoadScene = true;
    Ref<Object> loadingTextParent;
    int availableRestaurantCount = 4;

    SAVED_PROPERTY(int, CurrentLevelIndex, "CurrentLevelIndex", 0)
    SAVED_PROPERTY(bool, IsRemapDone, "Loader_ISRMPD", false)

    /// Worked out at every call. A saved position that names no playable restaurant reads as the first playable one.
    RestaurantName CurrentArea() const;
    /// Whether the current restaurant's first zone has had its first-visit clean-up.
    bool CurrentAreaDirtyIsDone() const;
    /// A clean-up cannot be undone: this marks it done whatever is passed.
    void SetCurrentAreaDirtyIsDone(bool done);
    /// Whether it has a scene and a place in the order.
    bool IsPlayable(RestaurantName areaName) const;

    void OpenGameScene();
    /// Logs and does nothing for a restaurant that is not playable.
    void LoadArea(RestaurantName areaName);
    void LoadPreArea() {}
    /// From a position in the order, counted from `firstAreaIndex`, to a build index. Throws outside the order.
    int GetRestaurantSceneIndex(int levelIndex) const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool paused) override;

    void MigrateSavedSceneIndex();
    Routine OpenGameSceneNextFrame();
    void OnFadedOut();
    void OnSceneLoaded(int buildIndex);
    bool HasScene(int restaurantNumber) const;
};

}  // namespace game
