#include <iostream>
#include <set>

#include "content/templates/Layers.h"
#include "core/Tags.h"
#include "core/UIManager.h"
#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UIRect.h"
#include "play/Places.h"
#include "play/Restaurant.h"
#include "player/CharacterMovement.h"
#include "progression/panels/UIPopupOpener.h"
#include "progression/upgrades/UpgradeStation.h"
#include "restaurant/building/Block.h"
#include "restaurant/building/Builder.h"
#include "restaurant/building/RewardPosition.h"
#include "restaurant/service/TaxiStationCollider.h"

namespace test {
namespace {

using namespace game;

/// Where the toes stop short of an outline that the body covers: the camera looks down at 46 degrees, so a 1.8 tall
/// body hides some 1.7 of the floor beyond the feet.
constexpr float ToesShortOfTheOutline = 0.15f;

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

/// On the body that the room's places feel: hears which of their triggers it enters. It is told even by a place that
/// does its work and hides at once, which its own later listeners would not hear.
class Feels final : public Component {
public:
    Ref<Collider> watched;
    bool felt = false;

private:
    void OnTriggerEnter(Ref<Collider> other) override { felt = felt || other == watched; }
};

/// The trigger by which a place feels the body: on the object that it is drawn under, or just below. A dish takes
/// what the player carries in front, so it feels the front stack, which covers the same floor as the body.
Ref<BoxCollider> SensorOf(Ref<Object> holder) {
    Ref<BoxCollider> carried;
    for (const auto& box : holder->GetAllInChildren<BoxCollider>(Hidden::Include)) {
        if (!box->isTrigger) continue;
        if (box->meets & content::Layer::BackStack) return box;
        if (!carried && (box->meets & content::Layer::FrontStack)) carried = box;
    }
    return carried;
}

/// The ways onto a place, each a straight run-up of some steps that ends with the feet just in front of it.
struct Side {
    const char* name;
    Vec3 from;
};

/// What stops a body that walks straight from one point to the other, of what is solid just now; empty when nothing.
std::string InTheWay(const content::RestaurantPlan& plan, const std::vector<Place>& solids, const Place& place,
                     Vec3 from, Vec3 to) {
    constexpr float BodyRadius = 0.35f;
    constexpr float Step = 0.1f;
    const float length = playtest::FloorDistance(from, to);
    for (float along = 0; along <= length + Step; along += Step) {
        const Vec3 at = from + (to - from) * (std::min(along, length) / length);
        if (!plan.grounds.Contains(at)) return "the edge of the grounds";
        for (const Place& solid : solids) {
            // What the place is of, such as a present on its spot, is walked up to.
            if (solid.piece == place.piece) continue;
            const Vec3 near = glm::clamp(at, solid.outline.min, solid.outline.max);
            if (playtest::FloorDistance(near, at) < BodyRadius) return solid.name;
        }
    }
    return "";
}

bool Overlap(const Bounds& one, const Bounds& other) {
    return one.min.x < other.max.x && other.min.x < one.max.x && one.min.z < other.max.z && other.min.z < one.max.z;
}

/// Closes what a place on the way opened and left open, such as the present's panel.
void CloseWhatIsOpen(PlayTest& game) {
    for (const auto& close : playtest::ObjectsNamed("Close")) {
        if (playtest::IsReachable(close)) {
            game.Tap("Close");
            game.Wait(0.5s);
            return;
        }
    }
}

/// How far from the stand the body starts off the trigger, coming from that way; a trigger may reach beyond its
/// outline.
float OffTheTrigger(Vec3 from, Vec3 stand, Ref<BoxCollider> sensor, Ref<BoxCollider> feeler) {
    const Bounds sensed = sensor->WorldBounds();
    const Vec3 feet = CharacterMovement::Instance()->Position();
    const Bounds felt = feeler->WorldBounds();
    // The body reaches this far from the feet towards the place, and the trigger this far from the stand away from it.
    const float body = glm::dot(-from, from.x + from.z < 0 ? felt.max - feet : felt.min - feet);
    const float trigger = glm::dot(from, (from.x + from.z < 0 ? sensed.min : sensed.max) - stand);
    return body + trigger + 0.1f;
}

/// Walks to a point, and once more after a pause if something held the player on the way, such as a camera visit or
/// a panel that a place on the way opened.
void WalkSurely(PlayTest& game, Vec3 point) {
    for (int tries = 0;; ++tries) {
        try {
            CloseWhatIsOpen(game);
            game.Walk(point);
            if (playtest::FloorDistance(CharacterMovement::Instance()->Position(), point) < 0.3f) return;
        } catch (const playtest::Failure&) {
            if (tries == 2) throw;
        }
        if (tries == 2) return;
        game.Wait(2s);
    }
}

/// Walks onto each shown place from each side on which the floor is open, and tells which did not feel the body.
void WalkOntoEach(PlayTest& game, const content::RestaurantPlan& plan, const std::vector<Place>& places,
                  std::vector<std::string>& faults, std::vector<std::string>& unseen) {
    // Enough for the body to start off the place.
    constexpr float RunUp = 2;
    // More than the walker falls short of a point by.
    constexpr float StepOut = 0.5f;
    std::vector<Place> solids;
    for (Place& solid : SolidsOf(plan)) {
        const bool stands = solid.object->ActiveInHierarchy() && solid.outline.Size() != Vec3(0);
        if (stands) solids.push_back(std::move(solid));
    }
    const Ref<Object> player = CharacterMovement::Instance()->Owner();
    const Ref<BoxCollider> back = player->FindChild("BackStack")->Get<BoxCollider>();
    const Ref<BoxCollider> front = player->FindChild("FrontStack")->Get<BoxCollider>();
    const auto backFeels = back->Owner()->Add<Feels>();
    const auto frontFeels = front->Owner()->Add<Feels>();
    for (const Place& place : places) {
        // A find that the way to another place passed over has flown away already; some places come a while later.
        if (!game.RunUntil([&] { return place.object && place.object->ActiveInHierarchy(); }, 10s)) {
            unseen.push_back(place.name);
            continue;
        }
        const Ref<BoxCollider> sensor = SensorOf(place.object);
        const bool byTheBack = sensor && (sensor->meets & content::Layer::BackStack);
        const Ref<BoxCollider> feeler = byTheBack ? back : front;
        const Ref<Feels> feels = byTheBack ? backFeels : frontFeels;
        feels->watched = sensor;
        if (!sensor) {
            // A showcase is only looked at, and a reward spot is felt through the pickup that appears on it.
            const bool looked = place.object->name == "Stand" || place.object->Get<RewardPosition>();
            if (!looked) faults.push_back(place.name + " has no trigger");
            continue;
        }
        // The feet stop just in front of the outline: in its middle when they come from the front, and just inside its
        // near edge when they come along it from a side, with the body drawn over the corner.
        const float front = place.outline.min.z - ToesShortOfTheOutline;
        const auto standFor = [&](const Side& side) {
            if (side.from.x == 0) return Vec3(place.outline.Center().x, 0, front);
            const float edge = side.from.x < 0 ? place.outline.min.x : place.outline.max.x;
            return Vec3(edge - side.from.x * ToesShortOfTheOutline, 0, front);
        };
        bool tried = false;
        // A side whose way is clear, though the place may have gone before the body came that way.
        bool open = false;
        std::string blocked;
        for (const Side& side : {Side{"front", -AxisZ}, Side{"left", -AxisX}, Side{"right", AxisX}}) {
            // A find flies away once it is felt.
            if (!sensor) break;
            const Vec3 stand = standFor(side);
            const Vec3 start = stand + side.from * std::max(RunUp, OffTheTrigger(side.from, stand, sensor, feeler));
            if (const std::string obstacle = InTheWay(plan, solids, place, start, stand); !obstacle.empty()) {
                blocked += fmt::format(" {} from the {};", obstacle, side.name);
                continue;
            }
            open = true;
            // Some places come and go, such as the spot that raises an assistant while it rests at its post.
            const auto shown = [&] { return sensor && sensor->ActiveAndEnabled(); };
            if (!game.RunUntil(shown, 30s)) break;
            try {
                // Out of its trigger, which the way from another side may have led over. The walker stops short of
                // a point, so a body that comes to the start from the place's side may still be in its trigger: it
                // steps further out, and comes back to the start from there.
                WalkSurely(game, start);
                if (shown() && Overlap(feeler->WorldBounds(), sensor->WorldBounds())) {
                    WalkSurely(game, start + side.from * StepOut);
                    WalkSurely(game, start);
                }
                if (!shown()) break;
                feels->felt = false;
                tried = true;
                WalkSurely(game, stand);
                game.Wait(0.1s);
            } catch (const playtest::Failure& failure) {
                faults.push_back(fmt::format("{} from the {}: {}", place.name, side.name, failure.what()));
                continue;
            }
            const Vec3 feet = CharacterMovement::Instance()->Position();
            // A present opens once for each visit, and is then left alone.
            if (!feels->felt && shown()) {
                faults.push_back(fmt::format("{} from the {}: the body at {:.2f}, {:.2f} is not felt", place.name,
                                             side.name, feet.x, feet.z));
            }
            // Off again, which also closes what it opened. A panel that covers the joystick lets the keys through.
            try {
                game.Walk(start);
            } catch (const playtest::Failure&) {
                game.Key(Key::Down, 1s);
            }
        }
        if (!tried && !open && !blocked.empty())
            faults.push_back(place.name + " has no open side to walk onto it from:" + blocked);
        else if (!tried)
            unseen.push_back(place.name);
    }
    backFeels->SetEnabled(false);
    frontFeels->SetEnabled(false);
}

/// How many blocks must be built before this one's spot can appear.
int Depth(const content::RestaurantPlan& plan, const content::Piece& block) {
    int depth = 0;
    for (const content::Piece* up = Predecessor(plan, block); up; up = Predecessor(plan, *up)) ++depth;
    return depth;
}

TEST_P(ReachPlay, EveryPlaceFeelsTheBodyThatWalksOntoItFromEachOpenSide) {
    const int restaurant = GetParam();
    const content::RestaurantPlan& plan = PlanOf(restaurant);
    std::vector<std::string> faults;
    // What was gone before every side was tried: finds that flew away as the player passed, pickups that expired.
    std::vector<std::string> unseen;
    // Nothing to pay with, so that a spot stays for the next side.
    const playtest::SavedValues broke{{"CoinAmount", 0}, {"GemAmount", 0}};

    // The spots, a generation at a time: each shows once the one before it is built.
    std::map<int, std::vector<std::string>> generations;
    for (const content::Piece& block : plan.blocks) generations[Depth(plan, block)].push_back(block.name);
    std::vector<std::string> built;
    for (const auto& [depth, names] : generations) {
        playtest::SavedValues save = SaveUpTo(restaurant, built);
        // Every zone clean, and every investor come and gone.
        for (size_t zone = 1; zone <= plan.zones.size(); ++zone)
            save[fmt::format("Restaurant{}_Z{}_Done", restaurant, zone)] = 1;
        for (const content::Piece& block : plan.blocks) {
            if (block.opens != 0) save["INV_Tut_Done_" + block.name + "Investor"] = 1;
        }
        PlayTest game = OpenRestaurant(save, broke);
        std::vector<Place> spots;
        for (Place& place : PlacesOf(plan)) {
            if (place.isSpot && std::ranges::count(names, place.piece->name) > 0) spots.push_back(std::move(place));
        }
        WalkOntoEach(game, plan, spots, faults, unseen);
        built.insert(built.end(), names.begin(), names.end());
    }

    // Everything else, once everything is built and the robot's dock has been shown.
    playtest::SavedValues save = SaveUpTo(restaurant, built);
    save[fmt::format("Restaurant{}_BotTut", restaurant)] = 1;
    PlayTest game = OpenRestaurant(save, broke);
    std::vector<Place> rest;
    for (Place& place : PlacesOf(plan)) {
        if (!place.isSpot) rest.push_back(std::move(place));
    }
    WalkOntoEach(game, plan, rest, faults, unseen);

    EXPECT_EQ(faults, std::vector<std::string>());
    if (!unseen.empty())
        std::cout << "Gone before every side was tried: " << fmt::format("{}", fmt::join(unseen, ", ")) << "\n";
}

}  // namespace
}  // namespace test
