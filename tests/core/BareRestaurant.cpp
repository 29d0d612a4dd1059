/*
 * Sets up a small game from the real managers, with just enough around them to run, for tests to
 * build on. Launch describes the scenes, starts a world on them and runs it until the game exists.
 * Scene 1 holds the loader, and the scenes from 2 to TutorialScene share one restaurant. Each
 * scene gets its common parts first and then goes to a Furnish method for further additions.
 */
#include "core/BareRestaurant.h"

#include "core/Loader.h"
#include "core/PlayerPrefsManager.h"
#include "core/Tags.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Widgets.h"
#include "platform/bridge/OrvoManager.h"
#include "player/FrontStackManager.h"
#include "player/KeyboardMove.h"
#include "player/StackManager.h"
#include "player/ZoomManager.h"
#include "progression/meta/MetaManager.h"
#include "progression/shop/ShopManager.h"
#include "progression/upgrades/UpgradeManager.h"
#include "tuning/RemoteConfigManager.h"

namespace test {
namespace {

using namespace game;

template <class T>
Ref<T> AddWidget(Ref<Object> parent, std::string name) {
    const Ref<Object> object = parent->AddChild(std::move(name));
    object->Add<UIRect>();
    return object->Add<T>();
}

// Names the child after its tag, and has the trigger collider in place before the component is
// added.
template <class T>
Ref<T> AddTrigger(Ref<Object> parent, const char* tag) {
    const Ref<Object> object = parent->AddChild(tag);
    object->tag = tag;
    object->Add<BoxCollider>()->isTrigger = true;
    return object->Add<T>();
}

void AssembleLoader(Ref<Object> root) {
    root->AddChild("Tuning")->Add<RemoteConfigManager>();
    const auto loader = root->AddChild("Loader")->Add<Loader>();
    loader->fadePanel = AddWidget<Image>(loader->Owner(), "Fade");
    root->AddChild("Prefs")->Add<PlayerPrefsManager>();
    root->AddChild("Meta")->Add<MetaManager>();
    root->AddChild("Shop")->Add<ShopManager>()->shopItems = {ShopItem{.stackCount = 3, .profitMultiplier = 1.5f}};
}

void AssemblePlayer(Ref<Object> object) {
    object->Add<CharacterController>();
    object->Add<KeyboardMove>();
    const auto upgrades = object->Add<UpgradeManager>();
    const auto player = object->Add<CharacterMovement>();
    player->useKeyboard = true;
    player->anim = object->Add<Animator>();

    // The Player tag sits on this child, together with the trigger, and not on the avatar itself.
    const auto back = AddTrigger<StackManager>(object, Tags::Player);
    back->upgradeManager = upgrades;
    back->stackParent = back->Owner()->AddChild("Pile");
    AddTrigger<FrontStackManager>(object, Tags::StackFront);
}

void AssembleRestaurant(Ref<Object> root) {
    root->AddChild("Game")->Add<GameManager>();
    AssemblePlayer(root->AddChild("Avatar"));

    const Ref<Object> camera = root->AddChild("Camera", {0, 19, -18});
    camera->SetLocalEuler({46, 0, 0});
    camera->Add<Camera>();
    camera->Add<ZoomManager>();

    const auto canvas = AddWidget<Canvas>(root, "Hud");
    const auto hud = canvas->Owner()->Add<UIManager>();
    hud->gameCanvas = canvas;
    hud->coinAmountText = AddWidget<Text>(canvas->Owner(), "Coins");
    hud->levelProgressText = AddWidget<Text>(canvas->Owner(), "Progress");
    hud->gemIcon = AddWidget<Image>(canvas->Owner(), "Gem");
}

}  // namespace

void BareRestaurant::Launch(const Keys& saved) {
    const auto loader = [this](Ref<Object> root) {
        AssembleLoader(root);
        FurnishLoader(root);
    };
    const auto restaurant = [this](Ref<Object> root) {
        AssembleRestaurant(root);
        FurnishRestaurant(root);
    };
    GameDefinition game{.scenes = {{1, {"Loader", loader}}}, .firstScene = 1};
    for (int index = 2; index <= TutorialScene; ++index) game.scenes[index] = {"Restaurant", restaurant};
    // Stores the saved values before the splash, so they are there when the scenes come up. The
    // hook refers to the caller's saved, so it can be used only while Launch runs.
    game.beforeSplashHooks = {[&] {
        for (const auto& [key, value] : saved) Prefs::Set(key, value);
    }};
    game.startUpHooks = {OrvoManager::Init};

    // Ends the old world before the arguments for the new one are evaluated. With emplace alone,
    // the old one would still be there at that point.
    world.reset();
    world.emplace(std::move(game), services.Options(folder.Path()));
    // A failure here returns from Launch alone, and the calling test goes on unless it checks for
    // that.
    ASSERT_TRUE(world->RunUntil([] { return bool(Game()); }, 1));
    world->Frames();
}

// The panel starts inactive, so a test can see whether the game opens it.
Ref<Object> BareRestaurant::Panel(std::string name) {
    const Ref<Object> panel = Spawn(std::move(name));
    panel->SetActive(false);
    return panel;
}

}  // namespace test
