/*
 * Decides what the bot buys next, and buys it. Build spots, the menus at pads and the upgrade
 * panel all put their offers into one list of `Wish`, made afresh at each call. `DueWish` hands
 * out the best of them only when the coins cover it, and until then the bot saves instead of
 * buying something lesser. A wish without a place belongs to the upgrade panel, which `Shop` opens
 * and `BuyUpgrade` uses on a later turn, one with a button to a pad, and one with only a place to
 * a build spot.
 */
#include <algorithm>
#include <array>

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "player/CharacterMovement.h"
#include "playtest/bot/Errands.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/upgrades/CleanersUpgradeManager.h"
#include "progression/upgrades/CustomersUpgradeManager.h"
#include "progression/upgrades/UpgradeManager.h"
#include "progression/upgrades/UpgradePanel.h"
#include "restaurant/building/Block.h"
#include "restaurant/building/Builder.h"
#include "restaurant/building/UpgradableTable.h"
#include "restaurant/cleaning/Assistant.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/producers/GeneralProducerMachine.h"
#include "restaurant/producers/MachineUpgradeBuilder.h"

namespace playtest::errands {
namespace {

using Stat = UpgradeModel::Stat;

/// Something on sale. The bot saves up for the one whose price times its reluctance is lowest; a build spot has 1.
struct Wish {
    // For an upgrade this is also the name of its button, by which `BuyUpgrade` finds it in the
    // panel.
    std::string name;
    int price = 0;
    // Only ranks the wish. At 1.5, a price of 100 counts as 150 and loses to a build spot at 140,
    // but 100 coins are still enough to buy it.
    float reluctance = 1;
    /// A build spot, or the pad whose menu has the button. Empty for the upgrade panel.
    Ref<Object> place{};
    Ref<Object> button{};
};

constexpr float MachineReluctance = 1.2f;
constexpr float VipReluctance = 1.5f;
constexpr float ModuleReluctance = 3;

enum class Who { Player, Cleaner, Customer };

struct Upgrade {
    Who who;
    Stat stat;
    const char* button;
    float reluctance;
};

// Less than 1 favours an upgrade over building: at 0.9, a price of 110 counts as 99 and beats a
// build spot at 100. The names must match the button objects in the panel.
constexpr auto Upgrades = std::to_array<Upgrade>({
    {Who::Player, Stat::Stack, "PlayerUpgradeStack", 1},
    {Who::Player, Stat::Speed, "PlayerUpgradeSpeed", 1},
    {Who::Player, Stat::Profit, "PlayerUpgradeProfit", 0.9f},
    {Who::Player, Stat::Wash, "PlayerUpgradeWash", 1.5f},
    {Who::Cleaner, Stat::Stack, "CleanerUpgradeStack", 2},
    {Who::Cleaner, Stat::Speed, "CleanerUpgradeSpeed", 3},
    {Who::Cleaner, Stat::Profit, "CleanerUpgradeProfit", 3},
    {Who::Cleaner, Stat::Wash, "CleanerUpgradeWash", 5},
    {Who::Customer, Stat::Profit, "CustomerUpgradeProfit", 1.2f},
});

/// Empty for those who are not hired yet.
Ref<UpgradeModel> ModelOf(const Room& room, Who who) {
    if (who == Who::Player) return room.player->Get<UpgradeManager>();
    if (who == Who::Customer) return CustomersUpgradeManager::Instance();
    // The list of assistants includes hidden ones, so one that is shown is the sign that somebody
    // is hired.
    return std::ranges::any_of(room.assistants, IsShown<Assistant>) ? CleanersUpgradeManager::Instance() : nullptr;
}

void AddSpots(const Room& room, std::vector<Wish>& wishes) {
    for (const Ref<Builder>& spot : room.spots) {
        // It shows no price in its first frame.
        if (!IsShown(spot) || spot->openWithAd || spot->FinalCost() == 0) continue;
        const bool forGems = spot->currency == CurrencyType::Gem;
        // Gems have to be checked here, since `DueWish` compares prices with coins only.
        if (forGems && spot->CurrentCost() > GameManager::Instance()->GemAmount()) continue;
        const float reluctance = spot->GetInParent<MachineUpgradeBuilder>() ? ModuleReluctance : 1;
        // A spot paid in gems enters at 0, as it costs no coins. That puts it at the head of the
        // ranking.
        wishes.push_back({spot->Owner()->Parent()->name, forGems ? 0 : spot->CurrentCost(), reluctance, spot->Owner()});
    }
}

void AddLevels(const Room& room, std::vector<Wish>& wishes) {
    const auto add = [&](std::string name, int price, float reluctance, Ref<Object> pad, Ref<Button> button) {
        // Here a price of 0 means that there is nothing to buy, and a hidden pad cannot be walked
        // to.
        if (price > 0 && IsShown(pad)) wishes.push_back({std::move(name), price, reluctance, pad, button->Owner()});
    };
    for (const Ref<UpgradableTable>& table : room.vipTables) {
        if (!IsShown(table)) continue;
        add(table->mainBlock->Owner()->name + "Level", table->CurrentUpgradeCost(), VipReluctance, table->upgradePos,
            table->upgradeButton);
    }
    if (const auto machine = CustomerManager::Instance()->extraFoodProducer; IsShown(machine)) {
        // Both levels are sold at the same pad, and only the button tells them apart.
        add("FoodMachineSpeed", machine->SpeedCost(), MachineReluctance, machine->upgradePos, machine->speedButton);
        add("FoodMachineCapacity", machine->CapacityCost(), MachineReluctance, machine->upgradePos,
            machine->capacityButton);
    }
}

void AddUpgrades(const Room& room, std::vector<Wish>& wishes) {
    const auto tutorial = TutorialManager::Instance();
    // Nothing is earned without a cashier, and the last coins must not go on anything else.
    const Ref<Block> cashier = CustomerManager::Instance()->cashier;
    // A missing cashier or tutorial does not hold the upgrades back, only one that is there and
    // not yet ready.
    if ((cashier && !cashier->IsBuildingUnlocked()) || (tutorial && tutorial->Step() < TutorialStep::Finished)) return;
    for (const Upgrade& upgrade : Upgrades) {
        const Ref<UpgradeModel> model = ModelOf(room, upgrade.who);
        const int price = model ? model->Cost(upgrade.stat) : UpgradeModel::NoPrice;
        // Unlike at the pads, 0 is a real price here. Upgrades without a model drop out through
        // `NoPrice`.
        if (price >= 0) wishes.push_back({upgrade.button, price, upgrade.reluctance});
    }
}

/// What it is saving up for, once it can pay.
std::optional<Wish> DueWish(const Bot& bot) {
    std::vector<Wish> wishes;
    AddSpots(bot.Sees(), wishes);
    AddLevels(bot.Sees(), wishes);
    AddUpgrades(bot.Sees(), wishes);
    // Dropped before the choice is made, or the bot would go on saving for something it cannot get
    // to. Upgrades from the panel have no place and stay in.
    std::erase_if(wishes, [&](const Wish& wish) { return wish.place && bot.IsPutOff(wish.place); });

    const auto best = std::ranges::min_element(
        wishes, {}, [](const Wish& wish) { return static_cast<float>(wish.price) * wish.reluctance; });
    // Only the best is looked at. With 120 coins, a spot at 200 and an upgrade at 110 with a
    // reluctance of 2, the spot wins by 200 to 220, so nothing is bought yet.
    if (best == wishes.end() || static_cast<float>(best->price) > GameManager::Instance()->CoinAmount())
        return std::nullopt;
    return *best;
}

void PaySpot(Bot& bot, const Wish& wish) {
    const auto spot = wish.place->Get<Builder>();
    // Read before paying, because afterwards the spot may be gone or show its next price. The
    // purchase is noted with this full cost, while the wish was ranked by `CurrentCost`.
    const int price = spot->FinalCost();
    // An upgrade module's spot stays, with the next price.
    const auto isPaid = [&] { return !IsShown(spot) || spot->FinalCost() != price; };
    if (bot.Attend(wish.place, isPaid, 2s, Bot::Thumb::Lifted)) bot.NotePurchase(wish.name, price);
}

bool PressToBuy(Bot& bot, const Wish& wish, Ref<Object> button) {
    const auto wallet = GameManager::Instance();
    // A tap does not prove a purchase, so one with a price is noted only if the coins have become
    // fewer.
    const float before = wallet->CoinAmount();
    if (!bot.Tap(button)) return false;
    if (wish.price == 0 || (wallet && wallet->CoinAmount() < before)) bot.NotePurchase(wish.name, wish.price);
    return true;
}

void BuyAtPad(Bot& bot, const Wish& wish) {
    // Standing on the pad is done as soon as the button in its menu can be pressed.
    const auto isOnOffer = [&] { return Bot::CanPress(wish.button); };
    if (bot.Attend(wish.place, isOnOffer, 2s)) PressToBuy(bot, wish, wish.button);
}

}  // namespace

bool Shop(Bot& bot) {
    const std::optional<Wish> wish = DueWish(bot);
    if (!wish) return false;
    // Only opens the panel. The answer is false when the button cannot be pressed, so that another
    // errand gets its turn.
    if (!wish->place) return bot.Tap(UIManager::Instance()->gameCanvas->Owner()->FindDescendant("UpgradeButton"));
    wish->button ? BuyAtPad(bot, *wish) : PaySpot(bot, *wish);
    return true;
}

bool BuyUpgrade(Bot& bot) {
    const std::optional<Wish> wish = DueWish(bot);
    // When the best wish is elsewhere, or nothing is due, false lets `AnswerPanel` go on to its
    // other buttons and close the panel.
    if (!wish || wish->place) return false;
    const Ref<Object> panel = UIManager::Instance()->upgradePanel;
    const Ref<Object> button = panel->FindDescendant(wish->name);
    for (const UpgradePanel::TabWidgets& tab : panel->Get<UpgradePanel>()->Tabs()) {
        // A button on a hidden tab takes two calls: this one turns to the tab, and the next one
        // buys.
        if (!IsShown(tab.content) && button->IsUnder(tab.content)) return bot.Tap(tab.button->Owner());
    }
    return PressToBuy(bot, *wish, button);
}

}  // namespace playtest::errands
