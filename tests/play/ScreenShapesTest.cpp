#include "core/UIManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/SpriteSource.h"
#include "play/Panels.h"
#include "player/CharacterMovement.h"
#include "playtest/FloorMap.h"
#include "progression/upgrades/UpgradePanel.h"
#include "progression/upgrades/UpgradeStation.h"
#include "restaurant/building/Builder.h"
#include "restaurant/service/TaxiStationCollider.h"

namespace test {
namespace {

using namespace game;

constexpr IVec2 ScreenShapes[] = {{540, 960}, {1280, 720}, {720, 1560}};

Vec3 PlayerAt() { return CharacterMovement::Instance()->Position(); }

PlayTest OpenOnScreen(IVec2 screen) {
    PlayTest game({.screenSize = screen});
    game.Set(SaveIn(1, {"BurgerCashier"}));
    game.Launch();
    // The camera may first show what was built, and hold the player meanwhile.
    EXPECT_TRUE(game.RunUntil([] { return !CharacterMovement::Instance()->Stop(); }));
    return game;
}

/// Down the screen or up it: a drag from low on the screen, clear of the buttons, or the key of that direction.
void Step(PlayTest& game, bool byKey, bool down) {
    if (byKey) return game.Key(down ? Key::Down : Key::Up, 1.5s);
    const Vec2 screen(Screen::Size());
    const Vec2 start = screen * Vec2(0.5f, 0.12f);
    const Vec2 end = start + screen * Vec2(0, down ? -0.1f : 0.1f);
    game.Touch(TouchPhase::Began, start);
    game.Touch(TouchPhase::Moved, end);
    game.Wait(1.5s);
    game.Touch(TouchPhase::Ended, end);
}

class WalkAway : public testing::TestWithParam<IVec2> {};

TEST_P(WalkAway, OutOfTheUpgradeStationByDragOrKeyHidesItsPanel) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "key" : "drag");
        PlayTest game = OpenOnScreen(GetParam());
        game.Walk("BurgerUpgradeStationPad");
        ASSERT_TRUE(UIManager::Instance()->upgradePanel->ActiveInHierarchy());
        // A new player's panel offers the free upgrade, and its close button does nothing.
        ASSERT_TRUE(UpgradePanel::Instance()->freeBox->ActiveInHierarchy());
        EXPECT_FALSE(playtest::IsReachable(game.Find("ShopButton"))) << "the panel still covers the HUD";

        const Vec3 before = PlayerAt();
        // The station's pad lies in front of its desk, towards the camera.
        Step(game, byKey, true);
        EXPECT_GT(glm::distance(PlayerAt(), before), 1.5f);
        EXPECT_FALSE(UIManager::Instance()->upgradePanel->ActiveInHierarchy());
    }
}

TEST_P(WalkAway, APanelThatIsNotLeftByWalkingHoldsTheJoystick) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "key" : "drag");
        PlayTest game = OpenOnScreen(GetParam());
        game.Tap("SettingsButton");
        const Vec3 before = PlayerAt();
        Step(game, byKey, false);
        EXPECT_LT(glm::distance(PlayerAt(), before), 0.01f);
        EXPECT_TRUE(UIManager::Instance()->settingsPanel->ActiveInHierarchy());
    }
}

/// Whether the picture is of that model, or of a scene in which it stands.
bool Depicts(const Sprite& picture, const std::string& model) {
    const auto* recipe = picture ? std::get_if<SpriteSource::Model>(&picture.Source()->recipe) : nullptr;
    if (!recipe) return false;
    const Ref<Object> scene = recipe->model();
    const bool found = scene->name == model || scene->FindChild(model);
    Destroy(scene);
    return found;
}

TEST(PlayerPictures, TheUpgradeTabAndTheBoostersShowTheSkinThatThePlayerWears) {
    PlayTest game = OpenRestaurant(1, {{"CoinAmount", 100'000}});
    Press(game, "UpgradeButton");
    Press(game, "FreeUpgradeButton");
    const auto worn = [] { return CharacterMovement::Instance()->skinParent->Child(0)->name; };
    const auto expectPictures = [&] {
        Press(game, "UpgradeButton");
        EXPECT_TRUE(Depicts(UpgradePanel::Instance()->iconPlayer->sprite, worn())) << worn();
        Press(game, "Close");
        Press(game, "StoreButton");
        Press(game, "BoostsTab");
        for (const char* shelf : {"SkateboardShelf", "DoubleCapacityShelf"}) {
            const Ref<Object> picture = Scenes::Find(shelf, Hidden::Skip)->FindChild("Picture");
            EXPECT_TRUE(Depicts(picture->Get<Image>()->sprite, worn())) << shelf;
        }
        Press(game, "Close");
    };
    expectPictures();

    const std::string before = worn();
    Press(game, "ShopButton");
    Press(game, "SkinVersion3");
    Press(game, "BuyButton");
    Press(game, "Close");
    game.Wait(2s);
    ASSERT_NE(worn(), before);
    expectPictures();
}

/// The HUD's button columns and its top bar, on the screen.
std::vector<UIArea> HudAreas() {
    const auto hud = UIManager::Instance();
    std::vector<Ref<Object>> widgets{hud->coinAmountText->Owner()->Parent(), hud->gemAmountText->Owner()->Parent(),
                                     hud->levelProgressText->Owner()->Parent(),
                                     hud->daylightProgress->Owner()->Parent()->Parent(),
                                     hud->dustyFloorProgress->Owner()->Parent()->Parent()};
    for (const Ref<Object>& column : {hud->leftButtons, hud->rightButtons}) {
        for (const Ref<Object>& button : column->Children()) widgets.push_back(button);
    }
    std::vector<UIArea> areas;
    for (const Ref<Object>& widget : widgets) {
        if (const auto area = widget->ActiveInHierarchy() ? playtest::ScreenArea(widget) : std::nullopt) {
            areas.push_back(*area);
        }
    }
    return areas;
}

/// The places to walk to near the player, where the HUD covers them. Near is within half of the twelve units that the
/// screen shows across.
std::vector<std::string> CoveredPlaces(const std::vector<UIArea>& hud) {
    constexpr float Near = 6;
    std::vector<Ref<Object>> places;
    for (const auto& spot : Scenes::FindAll<Builder>(Hidden::Skip)) places.push_back(spot->Owner());
    for (const auto& pad : Scenes::FindAll<UpgradeStation>(Hidden::Skip)) places.push_back(pad->Owner());
    for (const auto& stop : Scenes::FindAll<TaxiStationCollider>(Hidden::Skip)) places.push_back(stop->Owner());
    const Vec3 player = CharacterMovement::Instance()->Position();
    std::vector<std::string> faults;
    for (const Ref<Object>& place : places) {
        if (playtest::FloorDistance(place->Position(), player) > Near) continue;
        const Vec2 seen(Camera::Main()->WorldToScreen(place->Position()));
        if (std::ranges::any_of(hud, [&](const UIArea& widget) { return widget.Contains(seen); })) {
            faults.push_back(place->Parent()->name + " lies under the HUD");
        }
    }
    return faults;
}

/// What is wrong on the screen just now. Labels on the floor lie on it, and pass its edges with it.
std::vector<std::string> ScreenFaults() {
    const UIArea screen{Vec2(0), Vec2(Screen::Size())};
    // Within a pixel.
    const UIArea bounds{screen.min - 1.f, screen.max + 1.f};
    const std::vector<UIArea> hud = HudAreas();
    std::vector<std::string> faults;
    for (const Ref<Text>& label : playtest::ShownLabels()) {
        const Ref<Canvas> canvas = label->Owner()->GetInParent<Canvas>();
        const bool overWorld = canvas && canvas->space == Canvas::Space::World;
        if (!canvas || (overWorld && !canvas->facesCamera)) continue;
        const std::optional<UIArea> area = playtest::ScreenArea(label->Owner());
        if (!area || area->Within(screen).IsEmpty()) continue;
        if (area->Within(bounds) != *area) faults.push_back(label->text + " is cut by the screen's edge");
        const bool coversHud =
            std::ranges::any_of(hud, [&](const UIArea& widget) { return !area->Within(widget).IsEmpty(); });
        if (overWorld && coversHud) faults.push_back(label->text + " lies on the HUD");
    }
    std::ranges::copy(CoveredPlaces(hud), std::back_inserter(faults));
    return faults;
}

/// A restaurant, or 0 for a first launch, which begins with the tutorial's signs.
class ScreenLabels : public testing::TestWithParam<std::tuple<int, IVec2>> {};

TEST_P(ScreenLabels, StayWholeOnTheScreenAndOffTheHudAsDoPlacesNearThePlayerWhileTheBotPlays) {
    const auto [restaurant, screen] = GetParam();
    PlayTest game({.screenSize = screen});
    if (restaurant > 0) {
        game.Set(SaveIn(restaurant));
        // A day of skating shows its timer among the HUD's.
        game.Set({{"CoinAmount", 2000}, {"SkBPur", 1}});
    }
    game.Launch();
    std::set<std::string> faults;
    int frame = 0;
    game.PlayUntil(
        [&] {
            // Twice a second.
            if (++frame % 30 == 0) std::ranges::copy(ScreenFaults(), std::inserter(faults, faults.end()));
            return false;
        },
        5min);
    EXPECT_EQ(faults, std::set<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Restaurants, ScreenLabels,
                         testing::Combine(testing::Range(0, 5), testing::ValuesIn(ScreenShapes)), [](const auto& info) {
                             const IVec2 screen = std::get<1>(info.param);
                             return fmt::format("{}_{}x{}", std::get<0>(info.param), screen.x, screen.y);
                         });

INSTANTIATE_TEST_SUITE_P(Screens, WalkAway, testing::ValuesIn(ScreenShapes),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace test
