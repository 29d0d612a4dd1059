/*
 * Puts together the definition of the game: its start-up hooks, and a table of scenes, each with a
 * closure that assembles it on demand. The assets are read once, up front, and shared by the
 * closures. Restaurants take consecutive indices, followed by the tutorial and the recording
 * scenes.
 */
#include "content/TidyDiner.h"

#include <memory>

#include "content/scenes/LoaderScene.h"
#include "content/scenes/RestaurantScene.h"
#include "content/scenes/recording/RecordingScenes.h"
#include "content/screens/Screens.h"
#include "engine/Application.h"
#include "framework/NX_FileLog.h"
#include "framework/NX_SkipSplashLogo.h"
#include "framework/Nx_Main.h"
#include "platform/bridge/OrvoManager.h"

namespace content {
namespace {

struct Assets {
    std::vector<RestaurantPlan> plans = LoadRestaurantPlans(Application::AssetFolder() / "restaurants");
    Catalogues catalogues = LoadCatalogues(Application::AssetFolder());
};

int IndexOf(const GameDefinition& game, std::string_view sceneName) {
    std::string names;
    // The names are gathered during the search, so a failure can list them all.
    for (const auto& [index, scene] : game.scenes) {
        if (scene.name == sceneName) return index;
        names += " " + scene.name;
    }
    throw SetupError(fmt::format("There is no scene \"{}\". The scenes are:{}", sceneName, names));
}

}  // namespace

GameDefinition DefineGame(std::string_view sceneName) {
    // The closures outlive this call, so they share ownership of the assets; copying one copies a
    // pointer, not the plans.
    const auto assets = std::make_shared<const Assets>();
    GameDefinition game{
        .firstScene = LoaderSceneIndex,
        .resources = {{"Prefabs/UI/NotifyText", MakeNotice}},
        .beforeSplashHooks = {Nerox::NX_SkipSplashLogo::BeforeSplashScreen},
        .startUpHooks = {Nerox::NX_FileLog::CheckInitListener, Nerox::Nx_Main::NeroxMainInit, OrvoManager::Init},
    };

    int index = FirstRestaurantIndex;
    const auto addRestaurant = [&](std::string name, size_t plan, bool tutorial) {
        game.scenes[index++] = {std::move(name), [=](Ref<Object> root) {
                                    AssembleRestaurant(assets->plans[plan], assets->catalogues, tutorial, root);
                                }};
    };
    for (size_t i = 0; i < assets->plans.size(); ++i) addRestaurant(fmt::format("Restaurant{}", i + 1), i, false);
    // Uses the first restaurant's plan again, told apart by the flag, which is why CheckPlans
    // holds that plan to the tutorial's needs.
    addRestaurant("Tutorial", 0, true);
    for (const RecordingScene& scene : RecordingScenes()) {
        game.scenes[index++] = {scene.name, [=](Ref<Object> root) { scene.assemble(assets->catalogues, root); }};
    }

    const bool autoLoad = sceneName.empty();
    // The name is looked up here and not inside the hook, so an unknown one throws before the
    // launch. All scenes but the loader are in the table by now.
    if (!autoLoad) game.startUpHooks.emplace_back([wanted = IndexOf(game, sceneName)] { Scenes::Load(wanted); });
    game.scenes[LoaderSceneIndex] = {
        "Loader", [=](Ref<Object> root) { AssembleLoader(assets->plans, assets->catalogues, autoLoad, root); }};
    return game;
}

}  // namespace content
