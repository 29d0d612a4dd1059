/*
 * Runs the player's visit to a build spot. Entering the trigger starts one routine, `_Buy` or
 * `_AdOpenProgress`, and leaving stops it. `_Buy` moves money from the wallet to the spot in small
 * steps and saves the remainder after each, so a half-paid spot continues at the next visit or
 * load; at zero the block above is built. An advertisement spot fills a bar instead and then asks
 * for the video. The price must be set before `_Buy` runs, since a cost of 0 counts as paid.
 */
#include "restaurant/building/Builder.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/IfPresent.h"
#include "core/PoolManager.h"
#include "core/Tags.h"
#include "core/UIHelper.h"
#include "core/UIManager.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Pool.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"
#include "platform/bridge/KestAdsManager.h"
#include "player/Carrying.h"
#include "player/CharacterMovement.h"
#include "progression/retention/QuestManager.h"
#include "progression/retention/QuestType.h"
#include "restaurant/building/IBlock.h"
#include "tuning/RemoteConfigManager.h"

namespace game {

namespace {

constexpr int StepsPerVisit = 10;
constexpr float AdFillPerStep = 0.05f;
constexpr float SwollenBadgeScale = 1.2f;
constexpr float BadgeSeconds = 0.2f;
constexpr float CoinStartHeight = 0.5f;

void SetBuySound(bool on) {
    const auto audio = AudioManager::Instance();
    const Ref<AudioSource> source = audio ? audio->buyAudioSource : nullptr;
    // Called at every payment step, so without the second test the sound would restart each time.
    if (!source || source->IsPlaying() == on) return;
    on ? source->Play() : source->Stop();
}

Pool<Object>& PoolOf(CurrencyType currency) {
    const auto pools = PoolManager::Instance();
    return currency == CurrencyType::Gem ? pools->GemPool : pools->MoneyPool;
}

void AdvanceQuest(BuildingType built) {
    const auto quests = QuestManager::Instance();
    if (!quests) return;
    switch (built) {
        case BuildingType::RelaxPosition: return quests->CompleteQuest(QuestType::RelaxPosition);
        case BuildingType::Assistant: return quests->CompleteQuest(QuestType::HireAssistant);
        case BuildingType::Zone: return quests->CompleteQuest(QuestType::NewZone);
        case BuildingType::VIPZone:
            quests->CompleteQuest(QuestType::UnlockVIPZone);
            // Building the VIP zone also opens the quest to upgrade it.
            return quests->UnlockQuest(QuestType::UpgradeVIPZone);
        default: return;
    }
}

}  // namespace

SavedValue<int> Builder::SavedCost(int fallback) const {
    // Parents need distinct names: two spots under equal names would share one remainder.
    const auto holder = Owner()->Parent();
    return {(holder ? holder->name : "") + "_Builder_Cost", fallback};
}

void Builder::OnCreate() {
    block = GetInParent<IBlock>();
    SetShown(costBox, !openWithAd);
    SetShown(adBox, openWithAd);
    // Kept so that `InitFreeBox` can put the original picture back.
    if (adBox) adSprite = adBox->sprite;
}

void Builder::OnStart() {
    GameManager::Instance()->OnSkipitAmountChanged.Add(this, &Builder::InitFreeBox);
    finalCost = cost;
    if (useGeneralCostMultiplier) {
        const auto tuning = RemoteConfigManager::Instance();
        const float multiplier = isCleaner ? tuning->CleanersCostMultiplier() : tuning->TablesCostMultiplier();
        finalCost = ToInt(static_cast<float>(cost) * multiplier);
    }
    // The computed price is only the fallback. A cost of 200 with a multiplier of 1.5 asks 300,
    // but if 120 was left from an earlier visit, 120 is shown and owed.
    SetCurrentCost(SavedCost(finalCost).Get());
    InitFreeBox();
}

void Builder::SetCurrentCost(int value) {
    currentCost = value;
    SetLabel(costText, UIHelper::NumberToDisplayText(value));
}

void Builder::Reprice(int price) {
    // Keeps an `OnStart` that runs later from multiplying the new price.
    useGeneralCostMultiplier = false;
    cost = finalCost = price;
    SetCurrentCost(SavedCost(price).Get());
}

void Builder::InitFreeBox() {
    if (!openWithAd) return;
    if (adBox) adBox->sprite = adSprite;
    SetLabel(adText, "免费");
}

void Builder::OnTriggerEnter(Ref<Collider> other) {
    if (!other->HasTag(Tags::Player)) return;
    if (costImage) Tween::Scale(costImage, SwollenBadgeScale, BadgeSeconds);
    // Ends any earlier visit first, because two routines at once would charge at double speed.
    visit.Stop();
    visit = Run(openWithAd ? _AdOpenProgress() : _Buy());
}

void Builder::OnTriggerExit(Ref<Collider> other) {
    if (!other->HasTag(Tags::Player)) return;
    if (costImage) Tween::Scale(costImage, 1, BadgeSeconds);
    UIManager::Instance()->StopShakeMoneyBox(currency);
    SetBuySound(false);
    visit.Stop();
    // Once the spot is paid, `Complete` has deleted the key, and saving a cost of 0 would write it
    // again.
    if (currentCost > 0) SaveProgress();
    if (progressImage) progressImage->SetFill(0);
}

bool Builder::PlayerIsSteering() const { return buildOnMouseUp && !CharacterMovement::Instance()->IsPointerUp(); }

int Builder::BuyCurrency() const {
    const auto wallet = GameManager::Instance();
    return currency == CurrencyType::Gem ? wallet->GemAmount() : ToInt(wallet->CoinAmount());
}

void Builder::SetBuyCurrency(int value) {
    const auto wallet = GameManager::Instance();
    currency == CurrencyType::Gem ? wallet->SetGemAmount(value) : wallet->SetCoinAmount(static_cast<float>(value));
}

Routine Builder::_Buy() {
    // Fixed for the whole visit. With 250 owed it pays 25 a step, done in 10 steps or about half a
    // second. With 25 owed it pays 2 a step and 1 at the 13th. Below 10 the division gives 0, and
    // without the floor of 1 nothing would be paid.
    const int costFraction = std::max(currentCost / StepsPerVisit, 1);
    while (currentCost > 0) {
        while (PlayerIsSteering()) {
            SetBuySound(false);
            co_await Seconds(buyInterval);
        }
        // The smallest of the three keeps the spot from being overpaid and the wallet from going
        // below zero: at 25 a step, with 40 owed and 12 in hand, it pays 12.
        if (const int amount = std::min({costFraction, currentCost, BuyCurrency()}); amount > 0) Pay(amount);
        // An empty wallet does not end the loop, so money that arrives while the player stands
        // here is still spent.
        if (BuyCurrency() <= 0) {
            UIManager::Instance()->StartShakeMoneyBox(currency);
            SetBuySound(false);
        }
        co_await Seconds(buyInterval);
    }
    Complete();
}

void Builder::Pay(int amount) {
    SetCurrentCost(currentCost - amount);
    SetBuyCurrency(BuyCurrency() - amount);
    SaveProgress();
    SetBuySound(true);
    GameManager::Instance()->PlayHapticSoft();
    ThrowCoin();
}

void Builder::SaveProgress() const {
    // The remainder and the wallet are saved in the same step, so that after a restart the payment
    // shows on both sides.
    SavedCost().Set(currentCost);
    GameManager::Instance()->SaveWallet();
}

void Builder::ThrowCoin() {
    const Ref<Object> coin = PoolOf(currency).Get();
    coin->SetParent(Owner());
    coin->SetPosition(CharacterMovement::Instance()->Position() + AxisY * CoinStartHeight);
    // Tied to the pool manager and using nothing of this spot, since the last payment hides the
    // spot while coins may still be in flight. The copied currency returns the coin to the pool it
    // came from.
    HopTo(coin, Vec3(0)).OnComplete(PoolManager::Instance(), [coin, paidIn = currency] {
        PoolOf(paidIn).Release(coin);
    });
}

void Builder::Complete() {
    // First, because building an upgrade module prices this spot anew.
    SavedCost().Delete();
    // Hides this spot as well, by way of `Block::InitBlock` when the block is a `Block`.
    block->UnlockBuilding();
    AdvanceQuest(buildingType);
    GameManager::Instance()->SaveWallet();
    UIManager::Instance()->StopShakeMoneyBox(currency);
    SetBuySound(false);
    if (costImage) Tween::Scale(costImage, 1, 0);
}

Routine Builder::_AdOpenProgress() {
    progressImage->SetFill(0);
    while (progressImage->Fill() < 1) {
        // Steering pauses the bar without emptying it. At 0.05 a step and 0.05 s between steps, it
        // fills in 20 steps, about a second.
        if (!PlayerIsSteering()) progressImage->SetFill(progressImage->Fill() + AdFillPerStep);
        co_await Seconds(buyInterval);
    }
    // The reply can come after the scene has gone. `inSave` is therefore made now, while the block
    // exists, and writes the purchase to the save if `target` is null by then.
    KestAdsManager::Instance()->ShowRewardedVideoAd("shop_mfzs", [target = block, inSave = block->UnlockInSave()] {
        target ? target->UnlockBuilding() : inSave();
    });
}

}  // namespace game
