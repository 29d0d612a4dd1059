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

/// The labels and outlines of a restaurant that is built out, looked at from where the player may stand. The spots of
/// what is built stay in the scene, hidden, where they were.
class LabelSurvey {
public:
    explicit LabelSurvey(const content::RestaurantPlan& plan)
        : plan(plan),
          labels(Distinct(LabelsOf(plan))),
          eye(Camera::Main()->Owner()),
          player(CharacterMovement::Instance()->Owner()),
          behind(eye->Position() - player->Position()) {
        for (Place& place : PlacesOf(plan)) {
            if (place.object->FindDescendant("Outline") || place.object->name == "RewardSpot")
                outlines.push_back(std::move(place));
        }
    }

    const std::vector<Place>& Labels() const { return labels; }
    const std::vector<Place>& Outlines() const { return outlines; }
    /// The worst overlap of each pair, in pixels across and up.
    const std::map<std::string, Vec2>& Faults() const { return faults; }

    /// Each pair as the camera shows it to a player who stands on either of the two: under a label, or in the
    /// middle of an outline.
    void CompareThePlaces() {
        for (const Place& here : labels) {
            StandAt(here.outline.Center());
            const Swollen swollen(here);
            const std::optional<UIArea> area = Drawn(here);
            for (const Place& other : labels) {
                if (&other != &here) Check(here, area, other, Drawn(other), Both(here, other));
            }
            for (const Place& place : outlines) Check(here, area, place, OutlineArea(place), Over(here, place));
        }
        for (const Place& place : outlines) {
            StandAt(place.outline.Center());
            const Swollen swollen(place);
            const std::optional<UIArea> outline = OutlineArea(place);
            for (const Place& label : labels) Check(label, Drawn(label), place, outline, Over(label, place));
            CompareFullHandsOn(place);
        }
    }

    /// A guest who waits too long in a queue says so over its head, anywhere along the line.
    void CompareTheQueuesTalk(Ref<Customer> guest) {
        const Place talk{"Speech", nullptr, false, {}, guest->reactBox->Owner()};
        for (const content::Piece& piece : plan.fixtures) {
            if (piece.kind != "queue") continue;
            const Place queue{piece.name, &piece, false, {}, Scenes::Find(piece.name, Hidden::Include)};
            for (int back = 0; back <= QueueLength; ++back) {
                guest->Owner()->SetPosition(queue.object->ToWorld(Vec3(0, 0, -static_cast<float>(back))));
                const std::string whose = fmt::format("talk {} back in {}", back, piece.name);
                for (const Place& label : labels) {
                    for (const Vec3& standing : {guest->Owner()->Position(), label.outline.Center()}) {
                        StandAt(standing);
                        Check(queue, Drawn(talk), label, Drawn(label), Pair(whose, " and ", label.name));
                    }
                }
            }
        }
    }

private:
    static std::string Pair(const std::string& one, const char* how, const std::string& other) {
        std::string pair = one;
        pair += how;
        pair += other;
        return pair;
    }
    static std::string Over(const Place& label, const Place& place) { return Pair(label.name, " over ", place.name); }
    /// In the same words from either.
    static std::string Both(const Place& one, const Place& other) {
        const auto [first, second] = std::minmax(one.name, other.name);
        return Pair(first, " and ", second);
    }

    /// The player who stands there with full hands says so over its head.
    void CompareFullHandsOn(const Place& stoodOn) {
        const Vec3 middle = stoodOn.outline.Center();
        player->SetPosition(Vec3(middle.x, player->Position().y, middle.z));
        const Place sign{"FullMarker", nullptr, false, {}, player->FindDescendant("FullMarker")};
        const std::optional<UIArea> full = Drawn(sign);
        const std::string whose = "full hands on " + stoodOn.name;
        for (const Place& label : labels) Check(stoodOn, full, label, Drawn(label), Pair(whose, " and ", label.name));
        for (const Place& other : outlines) {
            if (&other != &stoodOn) Check(stoodOn, full, other, OutlineArea(other), Pair(whose, " over ", other.name));
        }
    }

    void StandAt(Vec3 point) { eye->SetPosition(Vec3(point.x, player->Position().y, point.z) + behind); }

    /// Nothing when it is off the screen.
    static std::optional<UIArea> Drawn(const Place& label) {
        const UIArea screen{Vec2(0), Vec2(Screen::Size())};
        std::optional<UIArea> area = DrawnArea(label.object);
        if (area && !Overlap(*area, screen)) area.reset();
        return area;
    }

    /// Notes the pair if both are drawn, overlap, and may be there at once.
    void Check(const Place& owner, const std::optional<UIArea>& area, const Place& neighbour,
               const std::optional<UIArea>& neighbourArea, const std::string& pair) {
        if (!area || !neighbourArea || !Overlap(*area, *neighbourArea) || !MayMeet(plan, owner, neighbour)) return;
        const Vec2 size = area->Within(*neighbourArea).Size();
        Vec2& worst = faults[pair];
        if (size.x * size.y > worst.x * worst.y) worst = size;
    }

    const content::RestaurantPlan& plan;
    std::vector<Place> labels;
    std::vector<Place> outlines;
    Ref<Object> eye;
    Ref<Object> player;
    Vec3 behind;
    std::map<std::string, Vec2> faults;
};

/// What is not known among the faults, and what is known but no longer found; tells the known ones that remain.
std::string UnknownFaults(const std::map<std::string, Vec2>& faults, const std::set<std::string>& known,
                          const std::string& file) {
    std::string listed;
    std::string told;
    for (const auto& [pair, worst] : faults) {
        (known.contains(pair) ? told : listed) += fmt::format("\n  {}: {:.1f}x{:.1f} px", pair, worst.x, worst.y);
    }
    for (const std::string& pair : known) {
        if (!faults.contains(pair)) listed += fmt::format("\n  {}: mended, so no longer a known fault", pair);
    }
    if (!told.empty()) std::cout << file << " still has to move these places apart:" << told << "\n";
    return listed;
}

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
    const std::vector<Ref<Customer>> guests = Scenes::FindAll<Customer>(Hidden::Include);
    ASSERT_FALSE(guests.empty());

    LabelSurvey survey(plan);
    ASSERT_GT(survey.Labels().size(), plan.blocks.size());
    ASSERT_GT(survey.Outlines().size(), plan.blocks.size());
    survey.CompareThePlaces();
    survey.CompareTheQueuesTalk(guests.front());

    const auto known = KnownFaults.find(restaurant);
    const std::string unknown =
        UnknownFaults(survey.Faults(), known != KnownFaults.end() ? known->second : std::set<std::string>(), plan.file);
    EXPECT_EQ(unknown, "") << plan.file << ": these labels overlap on the screen, or lie over another place's outline:";
}

INSTANTIATE_TEST_SUITE_P(Restaurants, PlaceLabels, testing::Range(1, 5), testing::PrintToStringParamName());

}  // namespace
}  // namespace test
