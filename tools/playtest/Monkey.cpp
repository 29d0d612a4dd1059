#include "playtest/Monkey.h"

#include <algorithm>
#include <array>

#include "engine/Application.h"
#include "engine/scene/Scenes.h"
#include "playtest/Walker.h"

namespace playtest {
namespace {

using namespace engine;

constexpr std::array Placements{"coin_mfzs",   "level_up_mfzs", "upgrade_dj_mfzs", "home_mfzs", "shop_mfzs", "skin_mfzs",
                                "double_mfzs", "fast_mfzs",     "buff_mfzs",       "dj_mfzs",   "box_mfzs",  "gift_mfzs",
                                "pass_mfzs",   "role_mfz",      "level_win",       "load_msg"};

/// In the text, `{ad}` stands for a placement, `{code}` for a result and `{flag}` for true or false.
struct ReplyForm {
    const char* object;
    const char* method;
    const char* text;
};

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

struct Monkey {
    Playtest& game;
    Walker& walker;
    Generator& whims;
    Duration end;

    const auto& Pick(const auto& list) { return list[static_cast<size_t>(whims.Range(0, static_cast<int>(list.size())))]; }

    /// Holds when up to so many seconds have passed.
    std::function<bool()> Boredom(float mostSeconds) {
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
        if (triggers.empty() || !FreePlaceOnJoystick()) return;
        walker.GoTo(game, Pick(triggers)->WorldBounds().Center(), Boredom(12));
        Linger();
    }

    void Linger() {
        walker.LetGo(game);
        for (const auto isBored = Boredom(2); !isBored();) game.Frames();
    }

    void TapAControl() {
        std::vector<Ref<Button>> buttons = Scenes::FindAll<Button>(Hidden::Skip);
        std::erase_if(buttons, [](Ref<Button> button) { return !IsReachable(button->Owner()); });
        if (!buttons.empty()) game.Tap(Pick(buttons)->Owner());
    }

    void TapAnywhere() {
        const Vec2 point = Vec2{whims.Value(), whims.Value()} * Vec2(Screen::Size());
        game.Touch(TouchPhase::Began, point);
        if (game.IsRunning()) game.Touch(TouchPhase::Ended, point);
    }

    void PressBack() { game.Key(Key::Back); }

    void Reply() {
        // Half of them answer a video, as that is what the game most often waits for.
        const ReplyForm& form = whims.Value() < 0.5f ? ReplyForms.front() : Pick(ReplyForms);
        const char* placement = Pick(Placements);
        const int code = whims.Range(-1, 2);
        const bool flag = whims.Value() < 0.5f;
        game.Reply(form.object, form.method,
                   fmt::format(fmt::runtime(form.text), fmt::arg("ad", placement), fmt::arg("code", code),
                               fmt::arg("flag", flag)));
    }
};

struct Prank {
    float chance;
    void (Monkey::*play)();
};

constexpr auto Pranks = std::to_array<Prank>({
    {0.42f, &Monkey::TapAControl},
    {0.16f, &Monkey::VisitATrigger},
    {0.08f, &Monkey::Wander},
    {0.08f, &Monkey::Linger},
    {0.10f, &Monkey::TapAnywhere},
    {0.02f, &Monkey::PressBack},
    {0.14f, &Monkey::Reply},
});

const Prank& DrawPrank(Generator& whims) {
    float lot = whims.Value();
    for (const Prank& prank : Pranks) {
        if ((lot -= prank.chance) < 0) return prank;
    }
    return Pranks.back();
}

}  // namespace

void RunMonkey(Playtest& game, Walker& walker, Generator& whims, Duration end) {
    constexpr int LongestPauseFrames = 12;
    Monkey monkey{game, walker, whims, end};
    while (game.Elapsed() < end) {
        (monkey.*DrawPrank(whims).play)();
        game.Frames(whims.Range(1, LongestPauseFrames));
        if (!game.IsRunning()) game.Launch();
    }
    walker.LetGo(game);
}

}  // namespace playtest
