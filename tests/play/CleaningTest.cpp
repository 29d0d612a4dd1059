/*
 * Plays through the cleaning of a restaurant: the first clean-up, the dirty zones that an investor
 * pays for, and the dusty floor that is washed by hand or by robot. The helpers are stages that
 * the tests string together: MeetInvestor brings the money, BuildOnSpot opens the zone,
 * EnterDirtyZone fetches the vacuum and answers the offer, and Vacuum clears the litter.
 * AtTheFloorMachine prepares the floor tests. A kill ends the running scene, so after
 * KillAndLaunch objects have to be looked up again, while names and saved keys stay good.
 */
#include <ranges>

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/paint/Paint.h"
#include "engine/render/MeshRenderer.h"
#include "play/Panels.h"
#include "player/CharacterMovement.h"
#include "player/StackManager.h"
#include "playtest/Walker.h"
#include "progression/meta/MetaManager.h"
#include "restaurant/building/Block.h"
#include "restaurant/building/Builder.h"
#include "restaurant/cleaning/CleanBot.h"
#include "restaurant/cleaning/CleanProgress.h"
#include "restaurant/cleaning/DirtyZone.h"
#include "restaurant/cleaning/DustyFloorManager.h"
#include "restaurant/cleaning/TrashBuilder.h"
#include "restaurant/service/Investor.h"

namespace test {
namespace {

using namespace game;

bool PlayerIsFree() { return !CharacterMovement::Instance()->Stop(); }

/// Heads for the nearest piece of litter, again and again.
void Vacuum(PlayTest& game, Ref<TrashBuilder> litter, const std::function<bool()>& done) {
    playtest::Walker thumb;
    const auto player = CharacterMovement::Instance();
    // The bound of 300 legs keeps a piece that can't be picked up from holding the test for ever;
    // the check at the end then reports it.
    for (int leg = 0; leg < 300 && !done(); ++leg) {
        const auto distance = [&](Ref<Object> piece) { return glm::distance(piece->Position(), player->Position()); };
        // The nearest piece is chosen anew for each leg, as the player moves and pieces vanish.
        // There must be a piece left while done() is false, because the minimum of an empty range
        // is undefined.
        const Ref<Object> piece = std::ranges::min(litter->Owner()->Children(), {}, distance);
        // The height is set to 0, as the walk is on the floor. The leg ends as soon as the piece
        // is destroyed and its Ref turns false, without going to the exact spot.
        thumb.GoTo(game, piece->Position() * Vec3(1, 0, 1), [&] { return !piece || done(); });
        game.Frames();
    }
    thumb.LetGo(game);
    EXPECT_TRUE(done());
}

bool IsOnOffer(Ref<Block> block) { return block->builder->ActiveInHierarchy(); }

class EachRestaurant : public testing::TestWithParam<int> {};
// The end of the range is left out, so these are restaurants 1 to 4.
INSTANTIATE_TEST_SUITE_P(CleaningPlay, EachRestaurant, testing::Range(1, 5));

TEST_P(EachRestaurant, OpensAfterItsFirstCleanUpWithCoinsForTheFirstTable) {
    const std::string flag = fmt::format("Restaurant{}_Z1_Done", GetParam());
    // A flag of 0 means that the first clean-up is still to be done.
    PlayTest game = OpenRestaurant(GetParam(), {{flag, 0}});
    const auto cleanUp = CleanProgress::Instance();
    // Copied as text, because the block itself does not outlive the kill below.
    const std::string table = cleanUp->firstBlock->Owner()->name;
    EXPECT_FALSE(IsOnOffer(cleanUp->firstBlock));
    EXPECT_TRUE(game.Find("CleanUpProgress")->ActiveInHierarchy());

    Vacuum(game, cleanUp->trashParent, [&] { return cleanUp->IsDone(); });
    EXPECT_LT(cleanUp->dirtyPlane->Get<PaintableTexture>()->FractionLeft(), 0.8f) << "the vacuum leaves a track";
    // The vacuum paints the grime of the clean-up, but the dust of later dirty floors must still
    // be whole.
    EXPECT_EQ(DustyFloorManager::Instance()->GetDustAmount(), 1) << "but not in the dust to come";
    ASSERT_TRUE(game.RunUntil([&] { return IsOnOffer(cleanUp->firstBlock); }, 20s));
    EXPECT_FALSE(game.Find("CleanUpProgress")->ActiveInHierarchy());
    EXPECT_TRUE(game.Find("LevelProgress")->ActiveInHierarchy());

    game.KillAndLaunch();
    EXPECT_EQ(game.Saved<int>(flag), 1);
    EXPECT_FALSE(game.Find("Grime")->ActiveInHierarchy() || game.Find("VacuumHint")->ActiveInHierarchy());
    game.Wait(3s);
    game.Walk(table);
    // The table gets built with nothing given by the test, so the coins of the clean-up must be
    // enough.
    EXPECT_TRUE(game.RunUntil([&] { return game.Find<Block>(table)->IsBuildingUnlocked(); }));
}

TEST(CleaningPlay, TheFirstCleanUpRaisesTheWalletToTwoHundredAndLeavesALargerOneAlone) {
    for (const int coins : {0, 500}) {
        SCOPED_TRACE(coins);
        PlayTest game = OpenRestaurant(1, {{"Restaurant1_Z1_Done", 0}, {"CoinAmount", coins}});
        const auto cleanUp = CleanProgress::Instance();

        Vacuum(game, cleanUp->trashParent, [&] { return cleanUp->IsDone(); });
        // The coins thrown while vacuuming are gathered three seconds after the end, the reward a second later.
        game.Wait(3.5s);
        const int gathered = ToInt(GameManager::Instance()->CoinAmount());
        ASSERT_TRUE(game.RunUntil([&] { return IsOnOffer(cleanUp->firstBlock); }, 20s));

        // Makes sure that both sides of max() are tried. From 0 coins fewer than 200 are gathered
        // and the wallet ends at 200; from 500 it is above that and must stay as it was.
        EXPECT_EQ(gathered < 200, coins == 0) << "the wallet is raised in one case only";
        EXPECT_EQ(game.Saved<int>("CoinAmount"), std::max(gathered, 200));
    }
}

/// Hears the investor out and takes the money.
void MeetInvestor(PlayTest& game, Ref<Investor> investor) {
    for (const auto& button : {investor->okButton, investor->getButton}) {
        // The buttons come one after the other and may be covered or still moving in, so each is
        // awaited before the tap. An ASSERT here leaves just this helper; the calling test goes
        // on.
        ASSERT_TRUE(game.RunUntil([&] { return playtest::IsReachable(button->Owner()); }, 40s));
        game.Tap(button->Owner());
    }
    EXPECT_TRUE(game.RunUntil(PlayerIsFree));
}

void BuildOnSpot(PlayTest& game, const std::string& name) {
    const auto block = game.Find<Block>(name);
    // Adds what the spot still costs, so the building does not depend on what guests have paid.
    GameManager::Instance()->AddToCoin(block->builder->Get<Builder>()->CurrentCost(), true, 0);
    game.Walk(name);
    ASSERT_TRUE(game.RunUntil([&] { return block->IsBuildingUnlocked(); }, 20s));
}

void EnterDirtyZone(PlayTest& game, Ref<DirtyZone> zone, std::string_view answer = "Decline") {
    playtest::Walker thumb;
    // The vacuum being switched on is the sign that the player has arrived; the walk ends there
    // and the thumb is lifted before the offer comes up.
    thumb.GoTo(game, zone->vacuumParent->Position(), [] { return StackManager::Instance()->IsVacuumEnabled(); });
    thumb.LetGo(game);
    // Gives the offer time to open. "Decline" leaves the litter to be vacuumed, and "WatchButton"
    // has it cleaned for a video.
    game.Wait(4s);
    game.Tap(answer);
    game.Wait(1s);
}

TEST_P(EachRestaurant, GrowsByAnInvestorsVisitAndADirtyZone) {
    for (const content::Piece& piece : PlanOf(GetParam()).blocks) {
        if (piece.kind != "zone") continue;
        SCOPED_TRACE(piece.name);
        // Each zone gets a game of its own, saved up to its parent, so that the investor's visit
        // is the next thing due.
        PlayTest game = OpenRestaurant(SaveUpTo(GetParam(), {piece.parent}));
        const auto zone = game.Find<DirtyZone>(piece.name + "Dirt");
        // An empty route means that there is no way in.
        EXPECT_TRUE(playtest::FloorMap().RouteTo(zone->nextBlock->Position()).empty()) << "the zone is barred";

        MeetInvestor(game, game.Find<Investor>(piece.name + "Investor"));
        // At least the investor's amount, as guests may have paid as well.
        EXPECT_GE(game.Saved<int>("CoinAmount"), piece.amount);
        BuildOnSpot(game, piece.name);
        // Paying for the zone opens it, but its next block has to wait until the litter is gone.
        EXPECT_FALSE(IsOnOffer(zone->nextBlock));

        EnterDirtyZone(game, zone);
        Vacuum(game, zone->trashParent, [&] { return zone->IsDone(); });
        EXPECT_TRUE(game.RunUntil([&] { return IsOnOffer(zone->nextBlock) && PlayerIsFree(); }));
        EXPECT_FALSE(StackManager::Instance()->IsVacuumEnabled());
    }
}

TEST(CleaningPlay, AZoneGoesOnAfterAKillAtEachStageAndItsInvestorPaysOnce) {
    const content::Piece& piece = *PlanOf(1).FindBlock("BurgerZone2");
    // With no cashier, nobody else pays.
    PlayTest game = OpenRestaurant(SaveIn(1, {piece.parent}));
    // Looked up at each use, since the kills below replace the objects.
    const auto investor = [&] { return game.Find<Investor>("BurgerZone2Investor"); };
    const auto zone = [&] { return game.Find<DirtyZone>("BurgerZone2Dirt"); };

    ASSERT_TRUE(game.RunUntil([&] { return investor()->okButton->ActiveAndEnabled(); }, 40s));
    EXPECT_FALSE(IsOnOffer(game.Find<Block>(piece.name))) << "the spot comes with the money";
    // The first kill comes with the offer on screen and no money taken, so the investor must come
    // back.
    game.KillAndLaunch();
    MeetInvestor(game, investor());

    game.KillAndLaunch();
    // The money is taken now. No second visit may start within 12 seconds, and the wallet holds
    // exactly one payment.
    EXPECT_FALSE(game.RunUntil([] { return MetaManager::Instance()->IsInvestorActive(); }, 12s));
    EXPECT_EQ(game.Saved<int>("CoinAmount"), piece.amount);
    BuildOnSpot(game, piece.name);
    EnterDirtyZone(game, zone());

    // The third kill comes inside the zone with the litter still there. The entry is played again,
    // vacuum and offer included.
    game.KillAndLaunch();
    game.Wait(3s);
    EnterDirtyZone(game, zone());
    Vacuum(game, zone()->trashParent, [&] { return zone()->IsDone(); });

    game.KillAndLaunch();
    game.Wait(1s);
    EXPECT_TRUE(IsOnOffer(zone()->nextBlock));
    // A finished zone drops its content on the next launch, and so the Ref is empty.
    EXPECT_FALSE(zone()->content);
}

TEST(CleaningPlay, AnAdvertisementCleansAZoneAtOnce) {
    // The save has the zone built, and the flag of 0 says that it is not yet clean.
    PlayTest game = OpenRestaurant(SaveUpTo(1, {"BurgerZone2"}), {{"Restaurant1_Z2_Done", 0}});
    const auto zone = game.Find<DirtyZone>("BurgerZone2Dirt");

    EnterDirtyZone(game, zone, "WatchButton");

    EXPECT_TRUE(game.RunUntil([&] { return IsOnOffer(zone->nextBlock); }, 20s));
}

TEST(CleaningPlay, TheDinersThirdZoneComesWithoutARestartUnlessTheTuningLeavesItOut) {
    // This is the block before the third zone. The save stops one step earlier, so that the test
    // can unlock it while the game runs.
    const content::Piece& parent = *PlanOf(1).FindBlock(PlanOf(1).FindBlock("BurgerZone3")->parent);
    for (const bool twoZones : {false, true}) {
        PlayTest game;
        game.MergeSettings(fmt::format(R"({{"tuning": {{"B_REST1_HAS_TWO_ZONES": {}}}}})", twoZones));
        game.Set(SaveUpTo(1, {parent.parent}));
        game.Launch();
        game.Wait(3s);

        game.Find<Block>(parent.name)->UnlockBuilding();

        // The visit must start in the running game. With the tuning set to two zones, the same
        // unlock must bring nobody in 20 seconds.
        EXPECT_EQ(game.RunUntil([] { return MetaManager::Instance()->IsInvestorActive(); }, 20s), !twoZones);
    }
}

/// A diner whose floor turns dirty at once, with the player at the machine's station.
PlayTest AtTheFloorMachine(const playtest::SavedValues& keys = {}) {
    playtest::SavedValues save = SaveUpTo(1, {"BurgerTable2"});
    // Full dust from the start saves the wait until the floor gets dirty by itself.
    save["Restaurant1_DustAmount"] = 1.0f;
    PlayTest game = OpenRestaurant(save, keys);
    EXPECT_TRUE(DustyFloorManager::Instance()->FloorIsDirty());
    // Long enough for guests to come in, so that a free table shows a refusal and not just an
    // empty restaurant.
    game.Wait(8s);
    EXPECT_FALSE(game.Find<Block>("BurgerTable2")->IsTargeted()) << "nobody is seated on a dirty floor";

    playtest::Walker thumb;
    const auto floor = DustyFloorManager::Instance();
    // The guide arrow goes out when the player reaches the station, which ends the walk.
    thumb.GoTo(game, floor->Position(), [&] { return !floor->guideArrow->ActiveSelf(); });
    thumb.LetGo(game);
    return game;
}

TEST(CleaningPlay, TheFirstDirtyFloorIsWashedByHand) {
    PlayTest game = AtTheFloorMachine();
    const auto floor = DustyFloorManager::Instance();
    ASSERT_TRUE(floor->IsScrubbing());

    const content::Area room = PlanOf(1).zones.front().area;
    playtest::Walker thumb;
    // Rows are 4 units apart and start 2 from the wall: a room 12 deep is crossed at 2, 6 and 10.
    // The sweep breaks off when scrubbing ends.
    for (float z = room.min.y + 2; z < room.max.y; z += 4) {
        for (const float x : {room.min.x + 2, room.max.x - 2}) {
            thumb.GoTo(game, {x, 0, z}, [&] { return !floor->IsScrubbing(); });
        }
    }
    thumb.LetGo(game);

    EXPECT_FALSE(floor->FloorIsDirty());
    // The machine has to be back at its station, within a hundredth of a unit.
    EXPECT_LT(glm::distance(floor->cleanBot->Position(), floor->Position()), 0.01f);
    EXPECT_EQ(floor->GetDustAmount(), 1) << "the next dust covers the tracks";
    EXPECT_TRUE(game.RunUntil([&] { return game.Find<Block>("BurgerTable2")->IsBusy(); }, 30s));
    EXPECT_TRUE(game.RunUntil([] { return IsShown("CleanBotOffer"); }));
}

TEST(CleaningPlay, ALaterFloorCanStillBeWashedByHand) {
    // A FirstDustyFloor of 0 marks the first floor as past. From then on the game asks how to
    // wash, where the first time scrubbing begins by itself.
    PlayTest game = AtTheFloorMachine({{"FirstDustyFloor", 0}});

    Press(game, "ManualButton");

    EXPECT_TRUE(DustyFloorManager::Instance()->IsScrubbing());
    EXPECT_TRUE(game.RunUntil(PlayerIsFree));
}

TEST(CleaningPlay, TheRobotWashesALaterFloorGoesOnAfterAKillAndDocksAgain) {
    PlayTest game = AtTheFloorMachine({{"FirstDustyFloor", 0}});
    game.Wait(2s);
    game.Tap("WatchButton");
    game.Wait(25s);
    EXPECT_FALSE(DustyFloorManager::Instance()->FloorIsDirty());
    EXPECT_EQ(DustyFloorManager::Instance()->CurrentDustProgress(), 0);

    game.KillAndLaunch();
    const auto floor = DustyFloorManager::Instance();
    const auto fromDock = [&] { return glm::distance(floor->cleanBot->Position(), floor->Position()); };
    // After the relaunch the robot must leave its dock without a new video, as its time is not
    // used up.
    EXPECT_TRUE(game.RunUntil([&] { return fromDock() > 3; }));
    // The limit is 15 seconds short of the robot's full time. It can be kept only if what ran
    // before the kill was saved; a robot that began its time anew would overrun it.
    EXPECT_TRUE(game.RunUntil([&] { return !floor->IsAIActive(); }, playtest::Duration(floor->AIActiveTime() - 15)));
    EXPECT_TRUE(game.RunUntil([&] { return fromDock() < 0.01f; }, 30s));
}

/// Of the places at that distance beside the robot's track from where it stands, and no nearer to any part of it, the
/// share that it cleaned in that time. Only the first zone's dust is looked at.
float CleanedBesideTheTrack(PlayTest& game, float distance, playtest::Duration time) {
    const auto floor = DustyFloorManager::Instance();
    const auto robot = floor->cleanBot;
    const auto dust = floor->dustyFloors.front().dustyFloorRenderer->Get<PaintableTexture>();
    std::vector<Vec3> track;
    // The condition is false at each call, so this runs for the whole time and serves to record
    // the position.
    game.RunUntil(
        [&] {
            track.push_back(robot->Position());
            return false;
        },
        time);

    const content::Area room = PlanOf(1).zones.front().area;
    const auto isInside = [&](Vec3 p) {
        return p.x > room.min.x + 0.5f && p.x < room.max.x - 0.5f && p.z > room.min.y + 0.5f && p.z < room.max.y - 0.5f;
    };
    // The distance to the closest recorded point of the whole track, not just to the point where
    // the place was measured off.
    const auto nearest = [&](Vec3 p) {
        return std::ranges::min(track | std::views::transform([&](Vec3 q) { return playtest::FloorDistance(p, q); }));
    };
    int places = 0;
    int cleaned = 0;
    // A heading needs a point on either side, so the first and last are left out. Writing i + 1 <
    // size() instead of subtracting from the size keeps an empty track from wrapping round.
    for (size_t i = 1; i + 1 < track.size(); i += 5) {
        const Vec3 heading = track[i + 1] - track[i - 1];
        // A robot that stands still has no direction, and a zero vector can't be normalised.
        if (glm::length(heading) < 0.01f) continue;
        // The cross product with the upward axis lies flat and at right angles to the heading, so
        // adding and subtracting it gives the places on both sides.
        const Vec3 side = Normalized(glm::cross(heading, AxisY)) * distance;
        for (const Vec3& place : {track[i] + side, track[i] - side}) {
            // Where the track bends or returns, a place may be nearer to another part and be
            // cleaned from there. At 2.75 a place counts if the nearest point is 2.72 or more
            // away; the 0.03 allows for rounding and gaps between points.
            if (!isInside(place) || nearest(place) < distance - 0.03f) continue;
            ++places;
            // The paint is the dust itself, so a place that is no longer painted has been cleaned.
            cleaned += dust->IsPaintedAt(place) ? 0 : 1;
        }
    }
    // A share of a handful of places would say little. The check does not stop the function, hence
    // the max() that avoids dividing by zero.
    EXPECT_GT(places, 10);
    return static_cast<float>(cleaned) / static_cast<float>(std::max(places, 1));
}

TEST(CleaningPlay, ARangeBoughtInTheRestaurantWidensWhatTheRobotCleans) {
    // The robot cleans 2 + 0.5 a range level around itself: 2.5 at first, and 3 once restaurant 1's first range
    // level, for 300, is bought.
    for (const bool bought : {false, true}) {
        SCOPED_TRACE(bought);
        playtest::SavedValues save = SaveUpTo(1, {"BurgerTable2"});
        save["Restaurant1_DustAmount"] = 1.0f;
        // The 300 coins are the price of the first range level, and both rounds get them, so the
        // purchase is what sets the rounds apart.
        PlayTest game =
            OpenRestaurant(save, {{"FirstDustyFloor", 0}, {"CoinAmount", 300}, {"Restaurant1Player-STK", 2}});
        if (bought) {
            Press(game, "UpgradeButton");
            Press(game, "CleanBotTab");
            Press(game, "CleanBotUpgradeRange");
            Press(game, "Close");
            ASSERT_EQ(game.Saved<int>("Restaurant1_CleanBot-Range"), 2);
        }
        const auto floor = DustyFloorManager::Instance();
        playtest::Walker thumb;
        thumb.GoTo(game, floor->Position(), [&] { return !floor->guideArrow->ActiveSelf(); });
        thumb.LetGo(game);
        game.Wait(2s);
        game.Tap("WatchButton");
        ASSERT_TRUE(floor->IsAIActive());

        // 2.75 lies midway between the two ranges. With 2.5 no such place is reached and the share
        // is 0; with 3 each one is, and the share is exactly 1.
        EXPECT_EQ(CleanedBesideTheTrack(game, 2.75f, 10s), bought ? 1 : 0);
    }
}

}  // namespace
}  // namespace test
