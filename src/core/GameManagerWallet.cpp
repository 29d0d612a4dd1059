/*
 * Keeps coins, gems and skip tickets in fields, mirrors them on the HUD and copies them to saved
 * keys. `ReadWallet` fills the fields from the save, and `LoadWallet` then passes them through the
 * setters so that the labels agree. The coin and gem setters touch only field and label;
 * `SaveWallet`, shared by pause, quit and destruction, writes both fields out. A save takes
 * whatever the field holds, so it has to follow the change.
 */
#include <algorithm>
#include <limits>

#include "core/GameManager.h"
#include "core/IfPresent.h"
#include "core/SavedValue.h"
#include "core/UIManager.h"
#include "engine/ui/Widgets.h"

namespace game {
namespace {

SavedValue<int> SavedCoins() { return {"CoinAmount"}; }
SavedValue<int> SavedGems() { return {"GemAmount"}; }
SavedValue<int> SavedSkipTickets() { return {"SkipItAM"}; }
SavedValue<int> SavedTickets() { return {"TicketAmount"}; }

/// Within what the save can hold.
float Capped(float coins) {
    constexpr auto Most = static_cast<float>(std::numeric_limits<int>::max());
    return std::clamp(coins, -Most, Most);
}

// Takes a pointer to member because the label can be picked only once the HUD is known to exist;
// without a HUD the amount still changes, unseen.
void ShowOnHud(Ref<Text> UIManager::*label, std::string_view text) {
    if (const auto hud = UIManager::Instance()) SetLabel((*hud).*label, text);
}

}  // namespace

// Done at creation already, so that a save before the first frame cannot wipe the wallet.
void GameManager::ReadWallet() {
    coinAmount = static_cast<float>(SavedCoins().Get());
    gemAmount = SavedGems().Get();
    skipItAmount = SavedSkipTickets().Get();
}

void GameManager::LoadWallet() {
    ReadWallet();
    SetCoinAmount(coinAmount);
    SetGemAmount(gemAmount);
    // Unlike the two setters above, this one also writes the value back and raises the event, so
    // listeners hear of the loaded amount.
    SetSkipItAmount(skipItAmount);
}

void GameManager::SaveWallet() {
    SaveCoinAmount();
    SaveGemAmount();
}

void GameManager::OnPause(bool paused) {
    if (paused) SaveWallet();
}

void GameManager::OnQuit() { SaveWallet(); }

void GameManager::OnDestroy() { SaveWallet(); }

void GameManager::SetCoinAmount(float amount) {
    coinAmount = Capped(amount);
    ShowOnHud(&UIManager::coinAmountText, UIManager::NumberToDisplayText(ToInt(coinAmount)));
}

void GameManager::AddToCoin(int value, bool saveToDisk, float uiDelay) {
    // The balance changes at once and only the label lags: 100 plus 50 makes `coinAmount` 150
    // here, while the HUD counts up from `before`, 100.
    const float before = std::exchange(coinAmount, Capped(coinAmount + static_cast<float>(value)));
    if (saveToDisk) SaveCoinAmount();
    if (const auto hud = UIManager::Instance()) {
        hud->IncrementalTextAdd(before, coinAmount, hud->coinAmountText, "", uiDelay, true);
    }
}

void GameManager::DecreaseCoinAmount(int amount) {
    SetCoinAmount(coinAmount - static_cast<float>(amount));
    SaveCoinAmount();
}

void GameManager::SaveCoinAmount() { SavedCoins().Set(ToInt(coinAmount)); }

void GameManager::Add10KButton() { AddToCoin(50'000, true, 0); }

void GameManager::SetGemAmount(int amount) {
    gemAmount = amount;
    ShowOnHud(&UIManager::gemAmountText, std::to_string(amount));
}

void GameManager::AddGem(int value, bool doEffect) {
    constexpr int FlyingGems = 10;
    // Added in 64 bits, so that a sum beyond the int range cannot wrap before `Saturate` narrows
    // it.
    const int before = std::exchange(gemAmount, Saturate(int64_t{gemAmount} + value));
    SaveGemAmount();

    const auto hud = UIManager::Instance();
    if (!hud) return;
    if (doEffect) hud->UIGemEffect(FlyingGems);
    hud->IncrementalTextAdd(static_cast<float>(before), static_cast<float>(gemAmount), hud->gemAmountText, "", 0,
                            false);
}

void GameManager::DecreaseGem(int value) { SetGemAmount(Saturate(int64_t{gemAmount} - value)); }

void GameManager::SaveGemAmount() { SavedGems().Set(gemAmount); }

void GameManager::SetSkipItAmount(int amount) {
    skipItAmount = amount;
    ShowOnHud(&UIManager::skipItAmountText, std::to_string(amount));
    SavedSkipTickets().Set(amount);
    // Raised last, so that listeners find the new amount already in the field and in the save.
    OnSkipitAmountChanged.Raise();
}

void GameManager::SetTicketAmount(int amount) {
    ticketAmount = amount;
    SavedTickets().Set(amount);
}

}  // namespace game
