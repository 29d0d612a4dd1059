#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/storage/Prefs.h"
#include "player/CharacterMovement.h"
#include "support/FakeServices.h"
#include "support/TestWorld.h"

namespace test {

/// The loader scene, and restaurants that hold only the root, the HUD, the camera and the player.
class BareRestaurant : public testing::Test {
protected:
    using Keys = std::map<std::string, engine::PrefValue>;
    static constexpr int TutorialScene = 6;

    FakeServices services;
    TempFolder folder;
    std::optional<TestWorld> world;

    /// Runs until the restaurant has had its first frame. A second call kills the first game.
    void Launch(const Keys& saved = {});

    /// For what a test adds to the two kinds of scene, before they wake.
    virtual void FurnishLoader(engine::Ref<engine::Object> /*root*/) {}
    virtual void FurnishRestaurant(engine::Ref<engine::Object> /*root*/) {}

    static engine::Ref<game::GameManager> Game() { return game::GameManager::Instance(); }
    static engine::Ref<game::UIManager> Hud() { return game::UIManager::Instance(); }
    static engine::Ref<game::CharacterMovement> Player() { return game::CharacterMovement::Instance(); }
    /// A hidden object.
    static engine::Ref<engine::Object> Panel(std::string name);
};

}  // namespace test
