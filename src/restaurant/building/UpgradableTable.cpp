/*
 * Runs a table that is either ordinary or VIP, as the remote setting says on creation. In VIP mode
 * the saved level selects the furniture, the customer spots and the trash generator. An upgrade
 * raises that level first, then shrinks the old furniture, swaps it while it is hidden and grows
 * the new one, with the menu buttons off until the end. Each call to `Offer` builds the offer
 * anew, so every step sees the raised level.
 */
#include "restaurant/building/UpgradableTable.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/IfPresent.h"
#include "core/UIManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Widgets.h"
#include "progression/upgrades/CustomersUpgradeManager.h"
#include "restaurant/building/Block.h"
#include "restaurant/building/BlockManager.h"
#include "restaurant/building/BuildEffect.h"
#include "restaurant/building/FixtureLevel.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/service/Station.h"
#include "tuning/RemoteConfigManager.h"

namespace game {

namespace {
/// Of the shrinking, of the pause after it, and of the growing.
constexpr float StepSeconds = 0.2f;
constexpr float AssistantShare = 0.2f;
}  // namespace

UpgradeOffer UpgradableTable::Offer() const {
    // The shortest list sets the maximum, so each level has furniture and a generator, and each
    // but the last a price. Three buildings, three generators and one cost give min(3, 3, 2) = 2
    // levels.
    const size_t levels = std::min({buildings.size(), trashGenerators.size(), upgradeCosts.size() + 1});
    return {FixtureLevel(Owner()->Parent()->name + "_VipTLvl", static_cast<int>(levels)), upgradeCosts};
}

int UpgradableTable::Level() const { return Offer().level.Value(); }
int UpgradableTable::MaxUpgradeLevel() const { return Offer().level.Maximum(); }
int UpgradableTable::CurrentUpgradeCost() const { return Offer().price; }

void UpgradableTable::OnCreate() {
    const bool vip = RemoteConfigManager::Instance()->ActiveVIPTables();
    SetShown(ui, false);
    SetShown(normalParent, !vip);
    SetShown(vipParent, vip);
    // An ordinary table stops here with `furniture` null, which is what later makes the upgrade
    // methods refuse.
    if (!vip) return;

    ActiveUpgradePos();
    for (const auto& level : buildings) level->SetActive(false);
    mainBlock->isVIPTable = true;
    InstallLevel();
    furniture->SetActive(true);
}

void UpgradableTable::OnStart() { UpdateUI(); }

void UpgradableTable::InstallLevel() {
    // Levels count from 1 and the lists from 0, so level 2 uses entry 1.
    const int index = Level() - 1;
    furniture = buildings.at(index)->Owner();
    mainStation->customerDestinations = buildings.at(index)->customerDestinations;
    mainBlock->trashGenerator = trashGenerators.at(index);
}

void UpgradableTable::ActiveUpgradePos() { SetShown(upgradePos, !Offer().level.IsMaximum()); }

void UpgradableTable::UpdateUI() {
    if (!UIManager::Instance() || !GameManager::Instance()) return;
    const UpgradeOffer offer = Offer();
    offer.Draw({txtCost, txtLevel, imgFill, upgradeButton, adButton, btnEnabled, btnDisabled},
               offer.level.IsMaximum() ? "上限" : UIManager::NumberToDisplayText(offer.price));
}

void UpgradableTable::UpgradeWithMoney() {
    // The furniture is tested before paying, so no coins are taken for an upgrade that `Upgrade`
    // would turn down.
    if (furniture && Offer().PayWithCoins()) Upgrade();
}

void UpgradableTable::UpgradeWithAd() { Offer().PayWithAd({this, &UpgradableTable::Upgrade}); }

void UpgradableTable::Upgrade() {
    // The level is raised before any animation, and a refusal at the maximum leaves the table as
    // it is.
    if (!furniture || !Offer().level.Raise()) return;
    SetButtonsInteractable(false);
    SendGuestsAway();
    mainBlock->SetIsBusy(false);
    // An advertisement's reply may come in the middle of the upgrade before it.
    transition.Kill();
    transition =
        Tween::Scale(furniture, 0, StepSeconds).Ease(Ease::InBack).OnComplete(this, &UpgradableTable::SwapFurniture);
    ActiveUpgradePos();
}

void UpgradableTable::SendGuestsAway() { CustomerManager::Instance()->CheckOutTableCustomers(mainStation); }

void UpgradableTable::SwapFurniture() {
    // Again, for those who were sent here while it shrank. The old seats are hidden before they see anybody leave.
    SendGuestsAway();
    furniture->SetActive(false);
    mainBlock->Vacate();
    mainStation->SetHasCustomer(false);

    InstallLevel();
    // Set to nothing before it is shown; otherwise it would stand at its old scale through the
    // pause before it grows.
    furniture->SetLocalScale(0);
    furniture->SetActive(true);
    transition = Tween::Scale(furniture, 1, StepSeconds)
                     .Delay(StepSeconds)
                     .Ease(Ease::OutBack)
                     .OnComplete(this, &UpgradableTable::FinishUpgrade);
    PlayBuildSound();
    SpawnBuildEffect(moneyVFX ? moneyVFX->Position() : Position());
}

void UpgradableTable::FinishUpgrade() {
    BlockManager::Instance()->CalculateUnlockedBlocks(false);
    // Must come before `UpdateUI`, which switches the coin button off again if the next price is
    // too high.
    SetButtonsInteractable(true);
    UpdateUI();
}

void UpgradableTable::SetButtonsInteractable(bool interactable) {
    for (const auto& button : {upgradeButton, adButton}) {
        if (button) button->interactable = interactable;
    }
}

// With a profit of 10 at level 3 the player earns 30 and an assistant 6. The coin sound is for the
// player alone.
void UpgradableTable::GenerateMoney(bool isMainPlayer) {
    const float bonus = CustomersUpgradeManager::Instance()->Profit() * static_cast<float>(Level());
    const float amount = isMainPlayer ? bonus : bonus * AssistantShare;
    if (isMainPlayer) AudioManager::Play(&AudioManager::coin);
    const auto wallet = GameManager::Instance();
    wallet->SetCoinAmount(wallet->CoinAmount() + amount);
    wallet->SaveCoinAmount();
    UIManager::Instance()->MoneyIncomeEffect(moneyVFX ? moneyVFX->Position() : Position(), amount);
    if (moneyVFX) moneyVFX->Play();
}

}  // namespace game
