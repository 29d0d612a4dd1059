/*
 * Plays the game in rounds: it looks at the room, then offers the time to a fixed list of errands
 * until one takes it. Errands are handed the bot, whose methods steer the walker, stand or tap;
 * the walks break off when the run is over, the room is gone, or a panel or an investor needs an
 * answer. Seat times, things put off and purchases go into a memory that outlasts the bot.
 */
#include "playtest/bot/Bot.h"

#include <algorithm>
#include <array>

#include "player/CharacterMovement.h"
#include "playtest/bot/Errands.h"
#include "progression/meta/MetaManager.h"
#include "restaurant/building/Block.h"
#include "restaurant/cleaning/TrashGenerator.h"

namespace playtest {
namespace {

using namespace errands;

/// The most urgent first.
constexpr std::array Errands{
    MeetInvestor, AnswerPanel, FollowTutorial, ScrubFloor,  CollectForDelivery, TravelOn,
    Shop,         Vacuum,      FillOrders,     PickUpMoney, ClearTables,        WaitAtTheBin,
};

constexpr Duration ReactionTime = 0.25s;
constexpr Duration LongestWalk = 40s;
constexpr Duration SecondTryAfter = 15s;

}  // namespace

Bot::Bot(Playtest& game, Walker& walker, BotMemory& memory, Condition isOver)
    : game(game), walker(walker), memory(memory), isOver(std::move(isOver)) {}

void Bot::Play() {
    while (!isOver()) {
        if (!CharacterMovement::Instance()) {
            game.Frames();
            continue;
        }
        LookAround();
        const Duration before = game.Elapsed();
        // The first errand to answer true ends the round, so the next starts again from the most
        // urgent. CannotGoOn ends it too, before a later errand meets a room that is gone.
        const bool busy = std::ranges::any_of(Errands, [&](auto errand) { return errand(*this) || CannotGoOn(); });
        // An errand that claims to be busy but let no time pass could otherwise repeat at the same
        // instant forever.
        if (!busy || game.Elapsed() == before) Stand(ReactionTime);
    }
    walker.LetGo(game);
}

void Bot::LookAround() {
    const Duration now = game.Elapsed();
    // The player is missing before the first survey and once its scene is left. The room is then
    // surveyed anew, and all its seats count as just used.
    if (!memory.room.player) {
        memory.room = Room::Survey();
        memory.seatUsedAt.assign(memory.room.seats.size(), now);
    }
    for (size_t i = 0; i < memory.room.seats.size(); ++i) {
        const Ref<Block> seat = memory.room.seats[i];
        if (seat->IsBusy() || !IsShown(seat->trashGenerator)) memory.seatUsedAt[i] = now;
    }
    std::erase_if(memory.putOff, [&](const auto& entry) { return entry.second < now; });
    nextGlance = {};
}

Duration Bot::UnusedFor(Ref<Block> seat) const {
    const auto& seats = memory.room.seats;
    // The seat must belong to the surveyed room; for any other the index equals the size and at()
    // throws.
    return game.Elapsed() - memory.seatUsedAt.at(static_cast<size_t>(std::ranges::find(seats, seat) - seats.begin()));
}

bool Bot::CannotGoOn() const { return isOver() || !memory.room.player; }

bool Bot::IsInterrupted() {
    if (CannotGoOn()) return true;
    if (game.Elapsed() >= nextGlance) {
        // The search for a free place is repeated only every 0.25 s, or 15 frames, while the
        // investor is asked about on each call that gets that far.
        nextGlance = game.Elapsed() + ReactionTime;
        isCovered = !FreePlaceOnJoystick();
    }
    return isCovered || MetaManager::Instance()->IsInvestorActive();
}

float Bot::DistanceTo(Vec3 point) const { return FloorDistance(memory.room.player->Position(), point); }

bool Bot::IsPutOff(Ref<Object> thing) const {
    return std::ranges::any_of(memory.putOff, [&](const auto& entry) { return entry.first == thing; });
}

void Bot::PutOff(Ref<Object> thing) { memory.putOff.emplace_back(thing, game.Elapsed() + SecondTryAfter); }

bool Bot::CanGetTo(Vec3 point, float reach) {
    const std::vector<Vec3> route = walker.Map().RouteTo(point);
    return !route.empty() && FloorDistance(route.back(), point) <= reach;
}

void Bot::WalkTo(Vec3 point) {
    const Duration end = game.Elapsed() + LongestWalk;
    walker.GoTo(game, point, [&] { return IsInterrupted() || game.Elapsed() > end; });
}

bool Bot::Attend(Ref<Object> thing, const Condition& isDone, Duration patience, Thumb thumb) {
    const Ref<CharacterMovement> player = memory.room.player;
    const Ref<Collider> trigger = thing->Get<Collider>();
    const auto mustStop = [&] { return IsInterrupted() || isDone() || !IsShown(thing); };
    const auto isThere = [&] { return trigger && Covers(*trigger, player->Position()); };

    Duration end = game.Elapsed() + LongestWalk;
    const Walker::Outcome outcome = walker.GoTo(game, trigger ? trigger->WorldBounds().Center() : thing->Position(),
                                                [&] { return mustStop() || isThere() || game.Elapsed() > end; });
    // Standing inside the trigger ends the walk as Interrupted, so both outcomes go on to the
    // wait, where mustStop picks out the real interruptions.
    if (outcome == Walker::Outcome::Arrived || outcome == Walker::Outcome::Interrupted) {
        if (thumb == Thumb::Lifted && !mustStop()) walker.LetGo(game);
        for (end = game.Elapsed() + patience; !mustStop() && game.Elapsed() < end;) {
            thumb == Thumb::Lifted ? game.Frames() : walker.Push(game);
        }
    }
    // Still unfinished here means that no way led there, the player got stuck or patience ran out,
    // so the thing is left alone for 15 s.
    if (!mustStop()) PutOff(thing);
    return player && isDone();
}

void Bot::Stand(Duration time) {
    for (const Duration end = game.Elapsed() + time; !isOver() && game.Elapsed() < end;) walker.Push(game);
}

bool Bot::CanPress(Ref<Object> control) {
    const Ref<Button> button = IsShown(control) ? control->Get<Button>() : nullptr;
    return button && button->interactable && IsReachable(control);
}

bool Bot::Tap(Ref<Object> control) {
    if (!CanPress(control)) return false;
    // A hand needs a moment, and so does a panel that is still popping up.
    Stand(ReactionTime);
    // Asked again because the control may have gone in that moment, and the game's Tap throws on
    // one it cannot reach.
    if (CannotGoOn() || !CanPress(control)) return false;
    game.Tap(control);
    return true;
}

void Bot::NotePurchase(std::string what, int price) {
    memory.purchases.push_back({game.Elapsed(), std::move(what), price});
}

}  // namespace playtest
