#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <set>

#include "engine/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "play/Places.h"
#include "play/Restaurant.h"
#include "player/CharacterMovement.h"
#include "playtest/Inspect.h"
#include "restaurant/building/Builder.h"

namespace test {
namespace {

using namespace game;

/// What is drawn of a label, on the screen: its pictures and texts, hidden or not, as they are drawn when shown.
std::optional<UIArea> DrawnArea(Ref<Object> label) {
    std::vector<Ref<Object>> parts{label};
    for (const auto& image : label->GetAllInChildren<Image>(Hidden::Include)) parts.push_back(image->Owner());
    for (const auto& text : label->GetAllInChildren<Text>(Hidden::Include)) parts.push_back(text->Owner());
    std::optional<UIArea> drawn;
    for (const Ref<Object>& part : parts) {
        // A billboard's own rectangle only holds what is drawn on it.
        if (part == label && !part->Get<Image>()) continue;
        const std::optional<UIArea> area = playtest::ScreenArea(part);
        if (!area) return std::nullopt;
        drawn = drawn ? UIArea{glm::min(drawn->min, area->min), glm::max(drawn->max, area->max)} : *area;
    }
    return drawn;
}

/// Where a floor outline is drawn on the screen, around its corners; nothing when a corner is behind the camera.
std::optional<UIArea> OutlineOnScreen(const Bounds& outline) {
    UIArea seen{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec3& corner :
         {outline.min, outline.max, Vec3(outline.min.x, 0, outline.max.z), Vec3(outline.max.x, 0, outline.min.z)}) {
        const Vec3 point = Camera::Main()->WorldToScreen(corner);
        if (!(point.z > 0)) return std::nullopt;
        seen = {glm::min(seen.min, Vec2(point)), glm::max(seen.max, Vec2(point))};
    }
    return seen;
}

bool Overlap(const UIArea& one, const UIArea& other) { return !one.Within(other).IsEmpty(); }

/// One of the labels that a piece draws at the same point, since only one of them shows at a time: the sign of a dirty
/// table or of its washing, or those of a VIP table's levels.
std::vector<Place> Distinct(std::vector<Place> labels) {
    std::vector<Place> distinct;
    for (Place& label : labels) {
        const bool seen = std::ranges::any_of(distinct, [&](const Place& other) {
            return other.piece == label.piece &&
                   glm::distance(other.object->Position(), label.object->Position()) < 0.01f;
        });
        if (!seen) distinct.push_back(std::move(label));
    }
    return distinct;
}

/// What the player stands on swells while it takes the coins.
constexpr float SwollenSpot = 1.2f;

/// Swells the face of the build spot that the place or label is of, as long as it lives.
class Swollen {
public:
    explicit Swollen(const Place& place) {
        const Ref<Builder> builder = place.object->GetInParent<Builder>();
        face = builder ? builder->costImage : Ref<Object>();
        if (face) face->SetLocalScale(face->LocalScale() * SwollenSpot);
    }
    ~Swollen() {
        if (face) face->SetLocalScale(face->LocalScale() / SwollenSpot);
    }
    Swollen(const Swollen&) = delete;
    Swollen& operator=(const Swollen&) = delete;

private:
    Ref<Object> face;
};

/// Where a place's dashed outline is drawn on the screen; a reward spot's is that of the pickup that appears on it.
std::optional<UIArea> OutlineArea(const Place& place) {
    return OutlineOnScreen(place.object->FindDescendant("Outline") ? DrawnOutline(place.object) : place.outline);
}

/// Faults of the restaurants' own files that their layouts still have to mend, each as the check names it. Each is
/// told on every run, and one that is mended must leave this list.
const std::map<int, std::set<std::string>> KnownFaults{
    {1,
     {
         "BurgerAssistant2 BuildSpot/Decal/Face/CostBox and BurgerQueue1 Counter/Notices",
         "BurgerDeliveryTable Building/Progress over BurgerFloorMachine Station",
         "BurgerQueue1 Counter/Notices over BurgerAssistant2 BuildSpot",
         "BurgerQueue1 Counter/Notices over BurgerAssistant2 BurgerAssistant2LevelUp/BuildSpot",
         "BurgerQueue1 Counter/Notices over BurgerUpgradeStation Desk/BurgerUpgradeStationPad",
         "BurgerQueue2 Counter/Notices and BurgerSprayShelf BurgerSprayShelfUpgrade/BuildSpot/Decal/Face",
         "BurgerQueue2 Counter/Notices and BurgerSprayShelf BurgerSprayShelfUpgrade/BuildSpot/Decal/Face/CostBox",
         "BurgerQueue2 Counter/Notices over BurgerBarCleaner BuildSpot",
         "BurgerQueue2 Counter/Notices over BurgerSprayShelf BurgerSprayShelfUpgrade/BuildSpot",
         "BurgerRewardBox Present/BurgerRewardBoxGift/Sign over BurgerBarCleaner BuildSpot",
         "BurgerSprayShelf Building/Progress and BurgerTable14 BuildSpot/Decal/Face/CostBox",
         "BurgerSprayShelf Building/Progress over BurgerTable14 BuildSpot",
         "BurgerTable3 Building/Top/DirtySign over BurgerZone2 BuildSpot",
         "BurgerTable4 Building/Top/DirtySign over BurgerVipTable1 Building/Vip/UpgradePad",
     }},
    {2,
     {
         "SeafoodAssistant2 SeafoodAssistant2LevelUp/BuildSpot/Decal/Face/CostBox and SeafoodQueue2 Counter/Notices",
         "SeafoodFoodMachine SeafoodFoodMachineBuilding/Progress and SeafoodTable5 BuildSpot/Decal/Face/CostBox",
         "SeafoodFoodMachine SeafoodFoodMachineBuilding/Progress over SeafoodTable5 BuildSpot",
         "SeafoodOrderTable2 Building/OrderBubble over SeafoodProducer2 BuildSpot",
         "SeafoodQueue1 Counter/Notices over SeafoodFoodMachine BuildSpot",
         "SeafoodQueue1 Counter/Notices over SeafoodFoodMachine UpgradePad",
         "SeafoodQueue2 Counter/Notices over SeafoodAssistant2 SeafoodAssistant2LevelUp/BuildSpot",
         "SeafoodQueue2 Counter/Notices over SeafoodVipTable1 Building/Vip/UpgradePad",
         "SeafoodTable9 Building/Top/DirtySign over SeafoodVipTable2 Building/Vip/UpgradePad",
     }},
    {4,
     {
         "CoffeeAssistant2 BuildSpot/Decal/Face/CostBox and CoffeeFoodMachine CoffeeFoodMachineBuilding/Progress",
         "CoffeeAssistant2 CoffeeAssistant2LevelUp/BuildSpot/Decal/Face/CostBox and CoffeeQueue1 Counter/Notices",
         "CoffeeAssistant3 CoffeeAssistant3LevelUp/BuildSpot/Decal/Face/CostBox and CoffeeTable7 "
         "Building/Top/DirtySign",
         "CoffeeDeliveryTable Building/Progress over CoffeeTips Pile",
         "CoffeeFoodMachine BuildSpot/Decal/Face/CostBox and CoffeeQueue1 Counter/Notices",
         "CoffeeFoodMachine CoffeeFoodMachineBuilding/Progress over CoffeeAssistant2 BuildSpot",
         "CoffeeFoodMachine CoffeeFoodMachineBuilding/Progress over CoffeeAssistant2 CoffeeAssistant2LevelUp/BuildSpot",
         "CoffeeQueue1 Counter/Notices over CoffeeAssistant2 CoffeeAssistant2LevelUp/BuildSpot",
         "CoffeeQueue1 Counter/Notices over CoffeeFoodMachine BuildSpot",
         "CoffeeQueue1 Counter/Notices over CoffeeFoodMachine UpgradePad",
         "CoffeeTable7 Building/Top/DirtySign over CoffeeAssistant3 CoffeeAssistant3LevelUp/BuildSpot",
     }},
};

class PlaceLabels : public testing::TestWithParam<int> {};

TEST_P(PlaceLabels, KeepOffEachOtherAndOffOtherPlacesOutlinesAsThePlayerSeesThemFromEither) {
    const int restaurant = GetParam();
    const content::RestaurantPlan& plan = PlanOf(restaurant);
    std::vector<std::string> names;
    for (const content::Piece& block : plan.blocks) names.push_back(block.name);
    // Labels lie in the world, so the shape of the screen changes nothing between them.
    PlayTest game({.screenSize = {540, 960}});
    game.Set(SaveUpTo(restaurant, names));
    game.Launch();
    ASSERT_TRUE(game.RunUntil([] { return !CharacterMovement::Instance()->Stop(); }));
    game.Wait(1s);

    // The spots of what is built stay in the scene, hidden, where they were.
    const std::vector<Place> labels = Distinct(LabelsOf(plan));
    std::vector<Place> outlines;
    for (Place& place : PlacesOf(plan)) {
        if (place.object->FindDescendant("Outline") || place.object->name == "RewardSpot")
            outlines.push_back(std::move(place));
    }
    ASSERT_GT(labels.size(), plan.blocks.size());
    ASSERT_GT(outlines.size(), plan.blocks.size());

    const Ref<Object> eye = Camera::Main()->Owner();
    const Ref<Object> player = CharacterMovement::Instance()->Owner();
    const Vec3 behind = eye->Position() - player->Position();
    const UIArea screenArea{Vec2(0), Vec2(Screen::Size())};
    const auto standAt = [&](Vec3 point) { eye->SetPosition(Vec3(point.x, player->Position().y, point.z) + behind); };
    const auto drawn = [&](const Place& label) {
        std::optional<UIArea> area = DrawnArea(label.object);
        if (area && !Overlap(*area, screenArea)) area.reset();
        return area;
    };

    // The worst overlap of each pair, in pixels across and up.
    std::map<std::string, Vec2> faults;
    const auto check = [&](const Place& one, const std::optional<UIArea>& area, const Place& other,
                           const std::optional<UIArea>& otherArea, const std::string& pair) {
        if (!area || !otherArea || !Overlap(*area, *otherArea) || !MayMeet(plan, one, other)) return;
        const Vec2 size = area->Within(*otherArea).Size();
        Vec2& worst = faults[pair];
        if (size.x * size.y > worst.x * worst.y) worst = size;
    };
    // Each pair as the camera shows it to a player who stands on either of the two: under a label, or in the middle
    // of an outline.
    for (const Place& here : labels) {
        standAt(here.outline.Center());
        const Swollen swollen(here);
        const std::optional<UIArea> area = drawn(here);
        for (const Place& other : labels) {
            const auto [first, second] = std::minmax(here.name, other.name);
            if (&other != &here) check(here, area, other, drawn(other), first + " and " + second);
        }
        for (const Place& place : outlines)
            check(here, area, place, OutlineArea(place), here.name + " over " + place.name);
    }
    for (const Place& place : outlines) {
        standAt(place.outline.Center());
        const Swollen swollen(place);
        const std::optional<UIArea> outline = OutlineArea(place);
        for (const Place& label : labels)
            check(label, drawn(label), place, outline, label.name + " over " + place.name);
    }

    const auto known = KnownFaults.find(restaurant);
    std::string listed;
    std::string told;
    for (const auto& [pair, worst] : faults) {
        const std::string fault = fmt::format("\n  {}: {:.0f}x{:.0f} px", pair, worst.x, worst.y);
        (known != KnownFaults.end() && known->second.contains(pair) ? told : listed) += fault;
    }
    if (known != KnownFaults.end()) {
        for (const std::string& pair : known->second) {
            if (!faults.contains(pair)) listed += fmt::format("\n  {}: mended, so no longer a known fault", pair);
        }
    }
    if (!told.empty()) std::cout << plan.file << " still has to move these places apart:" << told << "\n";
    EXPECT_EQ(listed, "") << plan.file << ": these labels overlap on the screen, or lie over another place's outline:";
}

INSTANTIATE_TEST_SUITE_P(Restaurants, PlaceLabels, testing::Range(1, 5), testing::PrintToStringParamName());

}  // namespace
}  // namespace test
