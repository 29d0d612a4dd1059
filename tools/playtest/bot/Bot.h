#pragma once

#include <functional>

#include "playtest/Playtest.h"
#include "playtest/Walker.h"
#include "playtest/bot/Room.h"

namespace playtest {

/// What the bot keeps from one turn at the game to the next. It plays just as well without.
struct BotMemory {
    Room room;
    /// What it could not get done, and when to try again.
    std::vector<std::pair<engine::Ref<engine::Object>, Duration>> putOff;
    /// When it last saw each of the room's seats in use.
    std::vector<Duration> seatUsedAt;
    std::vector<Purchase> purchases;
};

/// Plays by running the most urgent errand that has anything to do, over and over. It reads the scene as a player reads
/// the screen, and changes it only by touches.
///
/// These are the errands' eyes and hands. Whatever takes time ends early when a panel opens, the scene goes or the
/// bot's time is up; the errand then returns, and is picked up again from how things stand.
class Bot {
public:
    using Condition = std::function<bool()>;
    /// Build spots and gifts act only while the thumb is lifted.
    enum class Thumb { Down, Lifted };

    Bot(Playtest& game, Walker& walker, BotMemory& memory, Condition isOver);

    void Play();

    const Room& Sees() const { return memory.room; }
    float DistanceTo(engine::Vec3 point) const;
    bool IsPutOff(engine::Ref<engine::Object> thing) const;
    Duration UnusedFor(engine::Ref<game::Block> seat) const;
    /// The nearest that is shown, wanted and not put off; may be empty.
    template <class T, class Wanted = bool (*)(engine::Ref<T>)>
    engine::Ref<T> Nearest(
        const std::vector<engine::Ref<T>>& things, Wanted isWanted = [](engine::Ref<T>) { return true; }) const;
    /// Whether the player can get within `reach` of it.
    bool CanGetTo(engine::Vec3 point, float reach);

    void WalkTo(engine::Vec3 point);
    /// Walks into the trigger on `thing`, or else up to it, and stays until `isDone`. Where that fails, or takes longer
    /// than `patience`, the thing is put off for a while. Answers whether it is done.
    bool Attend(engine::Ref<engine::Object> thing, const Condition& isDone, Duration patience, Thumb = Thumb::Down);
    void Stand(Duration time);
    static bool CanPress(engine::Ref<engine::Object> control);
    /// Answers false when a finger cannot press it now.
    bool Tap(engine::Ref<engine::Object> control);
    void NotePurchase(std::string what, int price);

private:
    void LookAround();
    bool CannotGoOn() const;
    bool IsInterrupted();
    void PutOff(engine::Ref<engine::Object> thing);

    Playtest& game;
    Walker& walker;
    BotMemory& memory;
    Condition isOver;
    Duration nextGlance{0};
    bool isCovered = false;
};

template <class T, class Wanted>
engine::Ref<T> Bot::Nearest(const std::vector<engine::Ref<T>>& things, Wanted isWanted) const {
    engine::Ref<T> nearest;
    for (const engine::Ref<T>& thing : things) {
        if (!IsShown(thing) || (nearest && DistanceTo(thing->Position()) >= DistanceTo(nearest->Position()))) continue;
        if constexpr (std::same_as<T, engine::Object>) {
            if (!IsPutOff(thing) && isWanted(thing)) nearest = thing;
        } else {
            if (!IsPutOff(thing->Owner()) && isWanted(thing)) nearest = thing;
        }
    }
    return nearest;
}

}  // namespace playtest
