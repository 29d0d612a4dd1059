/*
 * Plays the game by chance until a given time, to bring it into states that no planned route would
 * reach. RunMonkey draws a weighted prank, plays it, lets a few frames pass and launches the game
 * again if it has stopped. The choices made here come from one generator, so the order of the
 * draws matters to a repeated run. The counts of what was tried last for the whole run, across
 * launches. Any input may stop the game, so pranks of several steps ask whether it still runs
 * before they go on.
 */
#include "playtest/Monkey.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/Application.h"
#include "engine/scene/Scenes.h"
#include "playtest/Walker.h"

namespace playtest {
namespace {

using namespace engine;

constexpr std::array Placements{
    "coin_mfzs", "level_up_mfzs", "upgrade_dj_mfzs", "home_mfzs", "shop_mfzs", "skin_mfzs", "double_mfzs", "fast_mfzs",
    "buff_mfzs", "dj_mfzs",       "box_mfzs",        "gift_mfzs", "pass_mfzs", "role_mfz",  "level_win",   "load_msg"};

/// In the text, `{ad}` stands for a placement, `{code}` for a result and `{flag}` for true or false.
struct ReplyForm {
    const char* object;
    const char* method;
    const char* text;
};

// The texts are fmt formats, so a literal brace is doubled: the first with "level_win" and 1 gives
// {"adName":"level_win","adResult":1}. The video reply must stay first, because Reply takes it
// from the front.
constexpr auto ReplyForms = std::to_array<ReplyForm>({
    {"ADManager", "VideoCallBack", R"({{"adName":"{ad}","adResult":{code}}})"},
    {"ADManager", "MsgCallBack", R"({{"adName":"{ad}","adResult":{code}}})"},
    {"ADManager", "AdStart", "{flag}#{ad}"},
    {"ADManager", "CoolSplashCallBack", "{code}#{ad}"},
    {"CoreManager", "GetGameConfigCallBack", "{code}"},
    {"CoreManager", "DataCallBack", "{{}}"},
    {"CoreManager", "ApkUpdateCallBack", "{{}}"},
    {"CoreManager", "ReportUserDataCallBack", "get#{flag}#{{}}"},
    {"CoreManager", "AuthCertifyCallBack", "{code}#done#18"},
    {"CoreManager", "RequestPermissionsCallBack", R"({{"status":{code}}})"},
    {"CoreManager", "QuestionnaireCallBack", "{flag}"},
    {"CoreManager", "AccountLevelCallBack", "{code}"},
    {"CoreManager", "PushCallBack", "register#{code}#done"},
    {"CoreManager", "GetSceneNameCallBack", ""},
    {"SocialManager", "LoginCallBack", "{flag}"},
    {"SocialManager", "GetUserInfoCallBack", "{{}}#{flag}"},
});

constexpr int SwipeFrames = 8;
constexpr int LongestAbsenceFrames = 120;

struct Monkey {
    Playtest& game;
    Walker& walker;
    Generator& whims;
    Duration end;
    /// By the names of a thing and of its parent.
    std::map<std::string, int> timesTried{};

    // The list must not be empty. The upper end of the range is the list's size, so it relies on
    // Range leaving that end out for whole numbers.
    const auto& Pick(const auto& list) {
        return list[static_cast<size_t>(whims.Range(0, static_cast<int>(list.size())))];
    }

    /// Every other time one of the least tried, which leads it into the corners of the game.
    template <class T>
    Ref<T> PickCuriously(std::vector<Ref<T>> things) {
        // Names are the key because the objects themselves do not outlive a launch. Things that
        // share both names share one count, and a new one starts at 0.
        const auto tries = [this](Ref<T> thing) -> int& {
            const Ref<Object> parent = thing->Owner()->Parent();
            return timesTried[thing->Owner()->name + (parent ? parent->name : "")];
        };
        if (whims.Value() < 0.5f) {
            // With counts of 0, 0 and 3 the third is dropped, and chance decides between the first
            // two. The list must hold at least one thing.
            const int fewest = tries(std::ranges::min(things, {}, tries));
            std::erase_if(things, [&](Ref<T> thing) { return tries(thing) > fewest; });
        }
        const Ref<T> picked = Pick(things);
        ++tries(picked);
        return picked;
    }

    /// Holds when up to so many seconds have passed.
    std::function<bool()> Boredom(float mostSeconds) {
        // The moment is drawn once, when the function is made, and never lies after the end of the
        // run. Loops therefore keep the function; calling Boredom on each round would draw a new
        // moment each time.
        const Duration until = std::min(end, game.Elapsed() + Duration(whims.Range(0.0f, mostSeconds)));
        return [this, until] { return !game.IsRunning() || game.Elapsed() >= until; };
    }

    void Wander() {
        const Vec2 way = whims.InsideUnitCircle();
        for (const auto isBored = Boredom(2); !isBored();) walker.Push(game, {way.x, 0, way.y});
    }

    /// Stumbling about would seldom find the places where things happen.
    void VisitATrigger() {
        std::vector<Ref<BoxCollider>> triggers = Scenes::FindAll<BoxCollider>(Hidden::Skip);
        std::erase_if(triggers, [](Ref<BoxCollider> box) { return !box->isTrigger; });
        // Leaves before anything is picked, so a trigger is not counted as tried when the joystick
        // cannot be used.
        if (triggers.empty() || !FreePlaceOnJoystick()) return;
        walker.GoTo(game, PickCuriously(triggers)->WorldBounds().Center(), Boredom(12));
        Linger();
    }

    void Linger() {
        // The stick is released first, so the player stands still and whatever is at that place
        // has time to happen.
        walker.LetGo(game);
        for (const auto isBored = Boredom(2); !isBored();) game.Frames();
    }

    void TapAControl() {
        std::vector<Ref<Button>> buttons = Scenes::FindAll<Button>(Hidden::Skip);
        // Buttons that are covered or off the screen are dropped, so a tap is not spent on them or
        // counted.
        std::erase_if(buttons, [](Ref<Button> button) { return !IsReachable(button->Owner()); });
        if (!buttons.empty()) game.Tap(PickCuriously(buttons)->Owner());
    }

    /// Among the many buttons of a panel, chance alone would keep it there most of its life.
    void LeaveThePanel() {
        for (const Ref<Button>& button : Scenes::FindAll<Button>(Hidden::Skip)) {
            const Ref<Object> control = button->Owner();
            if ((control->name == "Close" || control->name == "Decline") && IsReachable(control))
                return game.Tap(control);
        }
    }

    /// Some panels open only for work well done.
    void ApeTheBot() { game.PlayUntil(Boredom(20), end - game.Elapsed()); }

    // The braces fix the order of the two draws, x before y, which function arguments would not.
    Vec2 Anywhere() { return Vec2{whims.Value(), whims.Value()} * Vec2(Screen::Size()); }

    void TapAnywhere() {
        const Vec2 point = Anywhere();
        game.Touch(TouchPhase::Began, point);
        if (game.IsRunning()) game.Touch(TouchPhase::Ended, point);
    }

    /// The finger stays down while another taps, so that panels open and close beneath it.
    void Swipe() {
        Vec2 point = Anywhere();
        // Eight equal steps: from 100 to 500 across, each move adds 50.
        const Vec2 step = (Anywhere() - point) / static_cast<float>(SwipeFrames);
        game.Touch(TouchPhase::Began, point);
        for (int frame = 0; frame < SwipeFrames && game.IsRunning(); ++frame)
            game.Touch(TouchPhase::Moved, point += step);
        // The tap comes while the first finger is still down, so a control may vanish under it
        // before it lifts.
        if (game.IsRunning()) TapAControl();
        if (game.IsRunning()) game.Touch(TouchPhase::Ended, point);
    }

    void LookAway() {
        game.Pause();
        // The frames run while the game is paused, and Resume follows in any case, so no later
        // prank starts in a paused game.
        game.Frames(whims.Range(1, LongestAbsenceFrames));
        game.Resume();
    }

    void PressBack() { game.Key(Key::Back); }

    void Reply() {
        // Half of them answer a video, as that is what the game most often waits for.
        const ReplyForm& form = whims.Value() < 0.5f ? ReplyForms.front() : Pick(ReplyForms);
        const char* placement = Pick(Placements);
        // Gives -1, 0 or 1, as the upper end is left out.
        const int code = whims.Range(-1, 2);
        const bool flag = whims.Value() < 0.5f;
        // The form is chosen while running, so its text cannot be checked at compile time. All
        // three arguments are passed to every form, and fmt ignores those that a text does not
        // name.
        game.Reply(form.object, form.method,
                   fmt::format(fmt::runtime(form.text), fmt::arg("ad", placement), fmt::arg("code", code),
                               fmt::arg("flag", flag)));
    }
};

struct Prank {
    float chance;
    void (Monkey::*play)();
};

// The chances add up to 1. Whoever changes one must take the difference from another, or the last
// entry gains or loses it.
constexpr auto Pranks = std::to_array<Prank>({
    {0.36f, &Monkey::TapAControl},
    {0.10f, &Monkey::LeaveThePanel},
    {0.20f, &Monkey::VisitATrigger},
    {0.01f, &Monkey::ApeTheBot},
    {0.04f, &Monkey::Wander},
    {0.03f, &Monkey::Linger},
    {0.05f, &Monkey::TapAnywhere},
    {0.04f, &Monkey::Swipe},
    {0.01f, &Monkey::LookAway},
    {0.02f, &Monkey::PressBack},
    {0.14f, &Monkey::Reply},
});

const Prank& DrawPrank(Generator& whims) {
    // Each chance is taken off the lot until it falls below zero: 0.40 less 0.36 leaves 0.04, and
    // less 0.10 is negative, so LeaveThePanel is drawn.
    float lot = whims.Value();
    for (const Prank& prank : Pranks) {
        if ((lot -= prank.chance) < 0) return prank;
    }
    // Rounding may leave a tiny rest after the last entry, so a lot close to 1 still gets a prank.
    return Pranks.back();
}

}  // namespace

void RunMonkey(Playtest& game, Walker& walker, Generator& whims, Duration end) {
    constexpr int LongestPauseFrames = 12;
    Monkey monkey{game, walker, whims, end};
    // The time is checked between pranks; one that is under way, and the pause after it, may run a
    // little past the end.
    while (game.Elapsed() < end) {
        (monkey.*DrawPrank(whims).play)();
        game.Frames(whims.Range(1, LongestPauseFrames));
        if (!game.IsRunning()) game.Launch();
    }
    // A prank may have left the stick pushed, so it is released before the game goes back to the
    // caller.
    walker.LetGo(game);
}

}  // namespace playtest
