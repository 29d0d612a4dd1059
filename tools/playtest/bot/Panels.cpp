/*
 * Gets the player past whatever covers the game or leads him by the hand: the investor, open
 * panels and the tutorial, and takes him to another restaurant. Travelling takes two errands:
 * `TravelOn` only brings up the map at the taxi stop, and `AnswerPanel` chooses the destination on
 * a later turn. Both ask `NextRestaurant`, so the bot sets out for the map only when there is
 * somewhere to go.
 */
#include <algorithm>
#include <array>

#include "core/GameManager.h"
#include "core/IfPresent.h"
#include "core/Loader.h"
#include "core/PlayerPrefsManager.h"
#include "core/UIManager.h"
#include "playtest/bot/Errands.h"
#include "progression/meta/MetaManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "restaurant/service/Investor.h"

namespace playtest::errands {
namespace {

/// The buttons that it presses on a panel, the best first. None of them asks for an advertisement.
constexpr std::array Answers{"BoyButton",     "FreeUpgradeButton", "KeepPlayingButton", "TakeSkinButton", "ClaimButton",
                             "CollectButton", "ManualButton",      "OpenUpButton",      "Decline",        "Close"};

bool IsFinished(RestaurantName restaurant) {
    return PlayerPrefsManager::Instance()->GetAreaProgressAmount01(restaurant) > GameManager::NextAreaUnlockPercent;
}

std::optional<RestaurantName> NextRestaurant() {
    // Nobody leaves an unfinished restaurant. After that the first in the order of
    // `AllRestaurants` wins that is playable, unlocked and unfinished, and the result is empty
    // when there is none.
    if (!IsFinished(GameManager::Instance()->CurrentArea())) return std::nullopt;
    const auto next = std::ranges::find_if(AllRestaurants, [](RestaurantName name) {
        return Loader::Instance()->IsPlayable(name) && PlayerPrefsManager::GetRestaurantUnlocked(name) &&
               !IsFinished(name);
    });
    return next == AllRestaurants.end() ? std::nullopt : std::optional(*next);
}

bool ChooseOnMap(Bot& bot, Ref<Object> map) {
    const std::optional<RestaurantName> next = NextRestaurant();
    if (!next) return false;
    const Ref<Object> card = map->FindDescendant(fmt::format("{}Card", *next));
    // The card is used while it is shown, and else the place on the map. The places count from
    // one, so a restaurant with the value 2 is at `MapPlace3`.
    return bot.Tap(IsShown(card) ? card->FindDescendant("GoButton")
                                 : map->FindDescendant(fmt::format("MapPlace{}", static_cast<int>(*next) + 1)));
}

}  // namespace

bool MeetInvestor(Bot& bot) {
    if (!MetaManager::Instance()->IsInvestorActive()) return false;
    for (const Ref<Investor>& investor : bot.Sees().investors) {
        if (investor && bot.Tap(OwnerOf(IsShown(investor->okButton) ? investor->okButton : investor->getButton)))
            return true;
    }
    // The turn is claimed whatever comes of this, so no less urgent errand runs while the investor
    // is active.
    AnswerPanel(bot);
    return true;
}

bool AnswerPanel(Bot& bot) {
    // A free place on the joystick is taken as the sign that no panel is in the way.
    if (FreePlaceOnJoystick()) return false;
    const auto hud = UIManager::Instance();
    const Ref<Object> map = hud->taxiPanel;
    // The upgrade panel and the map get a choice of their own first. When that finds nothing to
    // do, the general answers below apply, and so the panel can be closed.
    if (IsShown(hud->upgradePanel) && BuyUpgrade(bot)) return true;
    if (IsShown(map) && ChooseOnMap(bot, map)) return true;

    const std::vector<Ref<Button>> buttons = Scenes::FindAll<Button>(Hidden::Skip);
    // The answers form the outer loop, so their order decides and not that of the buttons found.
    // With `ClaimButton` and `Close` both there, `Close` is tried only if the other cannot be
    // pressed.
    for (const std::string_view answer : Answers) {
        for (const Ref<Button>& button : buttons) {
            if (!button || button->Owner()->name != answer) continue;
            // On the map, collecting does ask for one.
            if ((answer == "Close" || !button->Owner()->IsUnder(map)) && bot.Tap(button->Owner())) return true;
        }
    }
    // True even if nothing could be pressed, because the joystick is still covered and walking
    // would be no use.
    return true;
}

bool FollowTutorial(Bot& bot) {
    const auto hud = UIManager::Instance();
    // Comes before the test for a tutorial, as this box can be answered without one.
    if (IsShown(hud->deliveryTutBox) && bot.Tap(hud->deliveryDisabledButton)) return true;
    const auto tutorial = TutorialManager::Instance();
    if (!tutorial) return false;
    // Kept from before the walk, so that the test below notices when the tutorial has moved on.
    const int step = tutorial->Step();
    if (IsShown(tutorial->skinHand)) return bot.Tap(tutorial->skinHand->Parent());
    if (step == TutorialStep::FreeUpgrade) return bot.Tap(tutorial->upgradeHand->Parent());

    // All four can be listed whatever the step, since `Nearest` skips those that are hidden or
    // missing.
    const Ref<Object> goal = bot.Nearest<Object>({tutorial->serveManuallyTutCollider, tutorial->firstBlockTutCollider,
                                                  tutorial->trashBinTutCollider, tutorial->firstBlockWashTutCollider});
    if (!goal) return false;
    bot.Attend(
        goal, [&] { return tutorial->Step() != step; }, 5s);
    return true;
}

bool TravelOn(Bot& bot) {
    const Ref<Object> stop = bot.Sees().taxiStop;
    if (!IsShown(stop) || bot.IsPutOff(stop) || !NextRestaurant()) return false;
    bot.Attend(
        stop, [] { return IsShown(UIManager::Instance()->taxiPanel); }, 1s);
    return true;
}

}  // namespace playtest::errands
