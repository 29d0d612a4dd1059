#include <set>

#include "core/UIManager.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UIRect.h"
#include "play/Restaurant.h"
#include "player/CharacterMovement.h"
#include "progression/panels/UIPopupOpener.h"
#include "progression/upgrades/UpgradeStation.h"
#include "restaurant/building/Block.h"
#include "restaurant/building/Builder.h"
#include "restaurant/service/TaxiStationCollider.h"

namespace test {
namespace {

using namespace game;

/// Where the toes stop short of an outline that the body covers: the camera looks down at 46 degrees, so a 1.8 tall
/// body hides some 1.7 of the floor beyond the feet.
constexpr float ToesShortOfTheOutline = 0.15f;

/// The floor inside the dashed outline under that object, as it is drawn at rest.
Bounds DrawnOutline(Ref<Object> spot) {
    const Ref<Object> outline = spot->FindDescendant("Outline");
    const UIArea area = outline->Get<UIRect>()->Area();
    Bounds floor{Vec3(INFINITY), Vec3(-INFINITY)};
    for (const Vec2& corner : {area.min, area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
        const Vec3 at = outline->ToWorld(Vec3(corner, 0));
        floor = {glm::min(floor.min, at), glm::max(floor.max, at)};
    }
    return floor;
}

/// Comes from the camera's side, stops with the feet just in front of the outline and the body over it, and lets go.
/// At the edge of the grounds it comes along the edge, and the feet stand as near the camera as the floor allows.
void StandWithTheBodyOver(PlayTest& game, Ref<Object> spot, const content::Area& grounds) {
    constexpr float RunUp = 3;
    const Bounds outline = DrawnOutline(spot);
    const Vec3 stand{outline.Center().x, 0, outline.min.z - ToesShortOfTheOutline};
    const bool roomInFront = stand.z - RunUp > grounds.min.y;
    if (roomInFront) {
        game.Walk(stand - AxisZ * RunUp);
    } else {
        const float aside = stand.x - outline.Size().x / 2 - RunUp;
        game.Walk({aside, 0, outline.max.z});
        game.Walk({aside, 0, stand.z});
    }
    game.Walk(stand);
    const Vec3 feet = CharacterMovement::Instance()->Position();
    if (roomInFront) {
        ASSERT_LT(feet.z, outline.min.z) << spot->Parent()->name << ": the feet are not in front of it";
    }
}

/// The first block of each kind that a parent reveals and coins pay for.
std::vector<const content::Piece*> OneBlockOfEachKind(int restaurant) {
    std::vector<const content::Piece*> chosen;
    std::set<std::string> kinds;
    for (const content::Piece& block : PlanOf(restaurant).blocks) {
        if (block.parent.empty() || block.cost == 0 || block.underTrash || block.payment != content::Payment::Coins)
            continue;
        if (kinds.insert(block.kind).second) chosen.push_back(&block);
    }
    return chosen;
}

class ReachPlay : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Restaurants, ReachPlay, testing::Range(1, 5), testing::PrintToStringParamName());

TEST_P(ReachPlay, EveryKindOfBuildSpotTakesTheBodyDrawnOverIt) {
    for (const content::Piece* piece : OneBlockOfEachKind(GetParam())) {
        SCOPED_TRACE(piece->name);
        PlayTest game = OpenRestaurant(SaveUpTo(GetParam(), {piece->parent}), {{"CoinAmount", piece->cost}});
        const auto block = game.Find<Block>(piece->name);

        StandWithTheBodyOver(game, block->builder, PlanOf(GetParam()).grounds);

        EXPECT_TRUE(game.RunUntil([&] { return block->builder->Get<Builder>()->CurrentCost() == 0; }, 3s));
    }
}

/// What opens while the player stands on a pad.
Ref<Object> ShownBy(Ref<Object> pad) {
    if (pad->Get<UpgradeStation>()) return UIManager::Instance()->upgradePanel;
    if (pad->Get<TaxiStationCollider>()) return UIManager::Instance()->taxiPanel;
    return pad->Get<UIPopupOpener>()->ui;
}

std::vector<std::string> PadNames() {
    std::vector<std::string> pads;
    for (const auto& one : Scenes::FindAll<UpgradeStation>(Hidden::Skip)) pads.push_back(one->Owner()->name);
    for (const auto& one : Scenes::FindAll<TaxiStationCollider>(Hidden::Skip)) pads.push_back(one->Owner()->name);
    for (const auto& one : Scenes::FindAll<UIPopupOpener>(Hidden::Skip)) pads.push_back(one->Owner()->name);
    return pads;
}

TEST_P(ReachPlay, EveryPadOpensWhatItOffersToTheBodyDrawnOverIt) {
    std::vector<std::string> names;
    for (const content::Piece& block : PlanOf(GetParam()).blocks) names.push_back(block.name);
    const playtest::SavedValues everythingBuilt = SaveUpTo(GetParam(), names);
    std::vector<std::string> pads;
    {
        const PlayTest survey = OpenRestaurant(everythingBuilt);
        pads = PadNames();
    }
    ASSERT_GE(pads.size(), 3u);

    for (const std::string& name : pads) {
        SCOPED_TRACE(name);
        PlayTest game = OpenRestaurant(everythingBuilt);
        const Ref<Object> pad = Scenes::Find(name, Hidden::Skip);

        StandWithTheBodyOver(game, pad, PlanOf(GetParam()).grounds);

        EXPECT_TRUE(game.RunUntil([&] { return ShownBy(pad)->ActiveInHierarchy(); }, 2s));
    }
}

}  // namespace
}  // namespace test
