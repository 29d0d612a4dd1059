/*
 * Runs a restaurant's first clean-up and the show that opens it. `OnFrame` fills the progress bar
 * from the share of trash left, and a once-a-second watcher reads that bar to throw coins and to
 * notice the end. `Finish` then holds the player still, clears the trash, grants the starting
 * coins and queues a camera zoom, whose end event starts the opening show. The show brings back
 * the furnishings, opens the first block and lets the player move again. An area that is done
 * already skips all this in `OnCreate`.
 */
#include "restaurant/cleaning/CleanProgress.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/IfPresent.h"
#include "core/Loader.h"
#include "core/MyExtensions.h"
#include "engine/audio/Audio.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"
#include "player/CharacterMovement.h"
#include "player/StackManager.h"
#include "player/ZoomManager.h"
#include "restaurant/building/Block.h"
#include "restaurant/cleaning/DustyFloorManager.h"
#include "restaurant/cleaning/TrashBuilder.h"
#include "restaurant/cleaning/VacuumSound.h"
#include "restaurant/service/CollectableMoney.h"

namespace game {

namespace {

constexpr float CleanEnough = 0.9f;
constexpr float CoinRestHeight = 0.11f;
constexpr float CoinPullSeconds = 0.2f;
constexpr float CoinGatherSeconds = 0.4f;
constexpr float ShowZoomSeconds = 3;
constexpr float MusicFadeSeconds = 5;

void StartMusic(bool fadeIn) {
    const auto audio = AudioManager::Instance();
    const Ref<AudioSource> music = audio ? audio->musicAudioSource : nullptr;
    if (!music) return;
    if (!music->IsPlaying()) music->Play();
    // The fade rises from whatever the volume is now to 1. Without it the volume is left alone.
    if (fadeIn)
        Tween::Float(
            music, [music] { return music->volume; }, [music](float volume) { music->volume = volume; }, 1,
            MusicFadeSeconds);
}

void ShowChildren(Ref<Object> parent, bool shown) {
    if (!parent) return;
    for (const auto& child : parent->Children()) child->SetActive(shown);
}

}  // namespace

void CleanProgress::OnCreate() {
    ClaimInstance();
    ShowChildren(dirtyStuff, false);
    // Set before the check below, so that a restaurant marked clean takes the same path as one
    // that was cleaned.
    if (isCleand) GameManager::Instance()->SetCurrentAreaDirtyIsDone(true);
    if (!GameManager::Instance()->CurrentAreaDirtyIsDone()) return;

    StopVacuumSound();
    StartMusic(AudioManager::Instance() && AudioManager::Instance()->Music());
    for (const auto& unit : zone1DefaultUnits) unit->SetActive(true);
    firstBlock->UnlockBuilder(true);
}

void CleanProgress::OnStart() {
    const bool dirty = !GameManager::Instance()->CurrentAreaDirtyIsDone();
    if (dirty) {
        StartVacuumSound();
        ShowFurnishings(false);
        ShowChildren(dirtyStuff, true);
        Run(WatchProgress());
    }
    StackManager::Instance()->EnableVaccumCleaner(dirty);
}

void CleanProgress::ShowFurnishings(bool shown) {
    SetShown(gameProgressLevel, shown);
    SetShown(cashDesk, shown);
    for (const auto& unit : zone1DefaultUnits) unit->SetActive(shown);
}

void CleanProgress::OnFrame() {
    if (!trashParent || !cleanProgressImage) return;
    const int all = trashParent->trashCount;
    // No trash counts as nothing left, which also avoids a division by zero.
    const float left = all > 0 ? static_cast<float>(trashParent->PiecesLeft()) / static_cast<float>(all) : 0;
    // With a multiplier of 1 and 200 pieces, 30 left gives 1 - 0.15 = 0.85, and 10 left gives
    // 0.95, which is past `CleanEnough`. A larger multiplier ends the clean-up with more trash on
    // the floor.
    cleanProgressImage->SetFill(fillMultiplier - left);
}

Routine CleanProgress::WatchProgress() {
    float currentProgress = 0;
    do {
        co_await Seconds(1);
        // Progress is measured since the last payout, so slow cleaning adds up until it pays. The
        // threshold is drawn anew each second.
        if (cleanProgressImage->Fill() - currentProgress > Random::Range(0.02f, 0.05f)) {
            for (int coins = Random::Range(1, 6); coins > 0; --coins) GenerateMoney();
            currentProgress = cleanProgressImage->Fill();
        }
    } while (cleanProgressImage->Fill() <= CleanEnough);
    co_await Finish();
}

void CleanProgress::GenerateMoney() {
    if (!moneyPrefab) return;
    const auto player = CharacterMovement::Instance();
    const Ref<Object> coin = Instantiate(moneyPrefab, player->Position(), Random::Rotation(), moneyRewardParent);
    Vec3 landing = player->Position() + Random::InsideUnitSphere() * x;
    // The random offset points in all directions, so its height is overwritten to let the coin
    // come down on the floor.
    landing.y = CoinRestHeight;
    Tween::Jump(coin, landing, jumpPower, 1, duration).OnComplete(player, [player, coin] {
        // The position is read when the jump ends, so the coin flies to where the player is then,
        // not to where it was thrown.
        Tween::Move(coin, player->magnet ? player->magnet->Position() : player->Position(), CoinPullSeconds);
    });
}

Routine CleanProgress::Finish() {
    CharacterMovement::Instance()->StopMovement(true);
    isDone = true;
    // Dust starts to gather once the area counts as done, so the meter is emptied before that flag
    // is set.
    if (const auto floor = DustyFloorManager::Instance()) floor->ResetDustProgress();
    // This marks the area for the running game. The `Loader` is told about three seconds later,
    // together with the coins.
    if (makeCurrentAreaDirtyDone) GameManager::Instance()->SetCurrentAreaDirtyIsDone(true);
    StackManager::Instance()->EnableVaccumCleaner(false);
    EndVacuumSound();

    co_await Seconds(1);
    AudioManager::Play(&AudioManager::clean);
    if (starFX) starFX->Play();
    Destroy(dirtyPlane);
    Destroy(allTrashParent);

    co_await Seconds(2);
    GatherCoins();

    co_await Seconds(1);
    GrantStartingCoins();
    const auto camera = ZoomManager::Instance();
    camera->SetDoRotate(true);
    camera->SetChangeYPos(true);
    camera->SetPauseTime(ShowZoomSeconds);
    // The handler is added before the target is queued, so the end of this zoom cannot be missed.
    camera->ZoomEndEvent.Add(this, &CleanProgress::OpenRestaurantEffect);
    camera->zoomArray.push_back(basicZonePosition);
}

void CleanProgress::GatherCoins() {
    AudioManager::Play(&AudioManager::collectAllMoney);
    if (!moneyRewardParent) return;
    for (const auto& coin : moneyRewardParent->GetAllInChildren<CollectableMoney>()) {
        coin->SetPauseSFX(true);
        Tween::Move(coin->Owner(), StackManager::Instance()->Position(), CoinGatherSeconds);
    }
}

// The flag goes with the coins: a restaurant that was saved as open without them could never build its first table.
void CleanProgress::GrantStartingCoins() {
    const auto wallet = GameManager::Instance();
    // A wallet of 50 is raised to a reward of 200, while one of 350 keeps its 350.
    wallet->SetCoinAmount(std::max(wallet->CoinAmount(), static_cast<float>(cleanReward)));
    wallet->SaveCoinAmount();
    if (makeCurrentAreaDirtyDone) Loader::Instance()->SetCurrentAreaDirtyIsDone(true);
}

void CleanProgress::OpenRestaurantEffect() { Run(OpeningShow()); }

Routine CleanProgress::OpeningShow() {
    co_await Seconds(1);
    WoodForce();

    co_await Seconds(3);
    // The boards had three seconds to fly before the derelict things are removed and the
    // furnishings take their place.
    if (dirtyStuff) MyExtensions::Clear(dirtyStuff);
    ShowFurnishings(true);
    for (const auto& effect : poofs) effect->Play();
    AudioManager::Play(&AudioManager::poof);

    co_await Seconds(1);
    firstBlock->SetIsBuilderUnlocked(true);
    firstBlock->InitBlock(true);
    // The player has been held since `Finish`, through the zoom and the show, and is released only
    // here.
    CharacterMovement::Instance()->StopMovement(false);
    StartMusic(true);
}

void CleanProgress::WoodForce() {
    for (const auto& board : woods) {
        // A kinematic body ignores forces, so this must come before the push.
        board->SetKinematic(false);
        // In the board's own axes this is -5 to 5 sideways, 5 down and 10 forward, so the boards
        // scatter instead of flying as one.
        board->AddRelativeForce({10 * Random::Range(-0.5f, 0.5f), -5, 10}, ForceMode::Impulse);
    }
    if (poof) poof->Play();
    AudioManager::Play(&AudioManager::breakWood);
}

}  // namespace game
