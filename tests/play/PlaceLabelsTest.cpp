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
#include "restaurant/customers/Customer.h"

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

/// Units from a queue's head to its end.
constexpr int QueueLength = 8;

/// What the player stands on swells while it takes the coins.
constexpr float SwollenSpot = 1.2f;

/// Swells the face of the build spot that the place or label is of, as long as it lives.
class Swollen {
public:
    explicit Swollen(const Place& place) {
        const Ref<Builder> builder = place.object->GetInParent<Builder>();
        face = builder ? builder->costImage : Ref<Object>();
        if (!face) return;
        scale = face->LocalScale();
        face->SetLocalScale(scale * SwollenSpot);
    }
    ~Swollen() {
        if (face) face->SetLocalScale(scale);
    }
    Swollen(const Swollen&) = delete;
    Swollen& operator=(const Swollen&) = delete;

private:
    Ref<Object> face;
    Vec3 scale{1};
};

/// Where a place's dashed outline is drawn on the screen; a reward spot's is that of the pickup that appears on it.
std::optional<UIArea> OutlineArea(const Place& place) {
    return OutlineOnScreen(place.object->FindDescendant("Outline") ? DrawnOutline(place.object) : place.outline);
}

/// Faults of the restaurants' own files that their layouts still have to mend, each as the check names it. Each is
/// told on every run, and one that is mended must leave this list.
const std::set<std::string> SeafoodFaults{
    "SeafoodAssistant2 SeafoodAssistant2LevelUp/BuildSpot CostBox and SeafoodQueue2 Notices",
    "SeafoodFoodMachine BuildSpot CostBox and SeafoodQueue1 Notices",
    "SeafoodFoodMachine Progress and SeafoodTable5 BuildSpot CostBox",
    "SeafoodFoodMachine Progress over SeafoodTable5 BuildSpot",
    "SeafoodOrderTable2 OrderBubble over SeafoodProducer2 BuildSpot",
    "SeafoodQueue1 Notices over SeafoodFoodMachine BuildSpot",
    "SeafoodQueue1 Notices over SeafoodFoodMachine UpgradePad",
    "SeafoodQueue2 Notices over SeafoodAssistant2 SeafoodAssistant2LevelUp/BuildSpot",
    "SeafoodQueue2 Notices over SeafoodVipTable1 Building/Vip/UpgradePad",
    "SeafoodTable9 DirtySign over SeafoodVipTable2 Building/Vip/UpgradePad",
    "full hands on SeafoodAssistant1 SeafoodAssistant1LevelUp/BuildSpot and SeafoodTable3 BuildSpot CostBox",
    "full hands on SeafoodAssistant1 SeafoodAssistant1LevelUp/BuildSpot over SeafoodTable3 BuildSpot",
    "full hands on SeafoodAssistant4 SeafoodAssistant4LevelUp/BuildSpot over SeafoodOrderTable2 Building/Dish",
    "talk 0 back in SeafoodQueue1 and SeafoodFoodMachine BuildSpot CostBox",
};
const std::set<std::string> CoffeeFaults{
    "CoffeeAssistant2 BuildSpot CostBox and CoffeeFoodMachine Progress",
    "CoffeeAssistant2 CoffeeAssistant2LevelUp/BuildSpot CostBox and CoffeeFoodMachine Progress",
    "CoffeeDeliveryTable Progress over CoffeeTips Pile",
    "CoffeeFoodMachine BuildSpot CostBox and CoffeeQueue1 Notices",
    "CoffeeFoodMachine Progress over CoffeeAssistant2 BuildSpot",
    "CoffeeFoodMachine Progress over CoffeeAssistant2 CoffeeAssistant2LevelUp/BuildSpot",
    "CoffeeQueue1 Notices over CoffeeFoodMachine BuildSpot",
    "CoffeeQueue1 Notices over CoffeeFoodMachine UpgradePad",
    "full hands on CoffeeFoodMachine UpgradePad over CoffeeUpgradeStation Desk/CoffeeUpgradeStationPad",
};
const std::map<int, std::set<std::string>> KnownFaults{{2, SeafoodFaults}, {4, CoffeeFaults}};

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
    const Place fullMarker{"FullMarker", nullptr, false, {}, player->FindDescendant("FullMarker")};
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
        // The player who stands there with full hands says so over its head.
        player->SetPosition(Vec3(place.outline.Center().x, player->Position().y, place.outline.Center().z));
        const std::optional<UIArea> full = drawn(fullMarker);
        const std::string whose = "full hands on " + place.name;
        for (const Place& label : labels) check(place, full, label, drawn(label), whose + " and " + label.name);
        for (const Place& other : outlines) {
            if (&other != &place) check(place, full, other, OutlineArea(other), whose + " over " + other.name);
        }
    }

    // A guest who waits too long in a queue says so over its head, anywhere along the line.
    const std::vector<Ref<Customer>> guests = Scenes::FindAll<Customer>(Hidden::Include);
    ASSERT_FALSE(guests.empty());
    const Ref<Object> guest = guests.front()->Owner();
    const Place talk{"Speech", nullptr, false, {}, guests.front()->reactBox->Owner()};
    for (const content::Piece& piece : plan.fixtures) {
        if (piece.kind != "queue") continue;
        const Place queue{piece.name, &piece, false, {}, Scenes::Find(piece.name, Hidden::Include)};
        for (int back = 0; back <= QueueLength; ++back) {
            guest->SetPosition(queue.object->ToWorld(Vec3(0, 0, -static_cast<float>(back))));
            const std::string whose = fmt::format("talk {} back in {}", back, piece.name);
            for (const Place& label : labels) {
                for (const Vec3& standing : {guest->Position(), label.outline.Center()}) {
                    standAt(standing);
                    check(queue, drawn(talk), label, drawn(label), whose + " and " + label.name);
                }
            }
        }
    }

    const auto known = KnownFaults.find(restaurant);
    std::string listed;
    std::string told;
    for (const auto& [pair, worst] : faults) {
        const std::string fault = fmt::format("\n  {}: {:.1f}x{:.1f} px", pair, worst.x, worst.y);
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
