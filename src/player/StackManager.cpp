/*
 * Carries trash to the bins and turns it into money, and moves the vacuum between its storage
 * place and the player's hands. `TakeTrash` pushes pieces onto `trashStack`; touching a bin starts
 * a routine that pops them from the top, pays for each and hands it to the bin. That routine is
 * the link between the trigger callbacks and the stack, so clearing the stack stops it too.
 * Capacity and profit combine the upgrades with the selected skin.
 */
#include "player/StackManager.h"

#include "core/AudioManager.h"
#include "core/IfPresent.h"
#include "core/Tags.h"
#include "core/UIManager.h"
#include "engine/physics/Collider.h"
#include "player/Carrying.h"
#include "progression/meta/MetaManager.h"
#include "progression/shop/ShopManager.h"
#include "progression/upgrades/UpgradeManager.h"
#include "restaurant/cleaning/Trash.h"
#include "restaurant/cleaning/TrashBinManager.h"

namespace game {
namespace {

constexpr int FramesPerMarkerCheck = 10;
/// The way up takes longer with every so many pieces.
constexpr int PiecesPerFlightStep = 20;

void PlayPop() {
    AudioManager::Play(&AudioManager::pop);
    GameManager::Instance()->PlayHapticLight();
}

// Any currency other than `Money` is paid out as gems.
void Pay(int value, CurrencyType currency) {
    if (currency == CurrencyType::Money) {
        GameManager::Instance()->AddToCoin(value, true, 0);
    } else {
        GameManager::Instance()->AddGem(value, false);
    }
}

}  // namespace

void StackManager::OnCreate() { stackCollider = Get<Collider>(); }

void StackManager::OnFrame() {
    // Checked on every tenth frame only, so the marker can lag slightly behind the stack.
    if (maxBox && Time::FrameCount() % FramesPerMarkerCheck == 0) {
        maxBox->SetActive(GetCurrentStackCount() == GetCapacity());
    }
}

int StackManager::GetCapacity() const {
    // Widened before multiplying, so that the product cannot overflow before `Saturate` narrows
    // the sum. The multiplier leaves the skin's share alone: a skin of 5, an upgrade of 10 and a
    // multiplier of 2 give 25.
    const int64_t upgraded = int64_t{upgradeManager->StackCount()} * MetaManager::Instance()->StackMultiplier();
    return Saturate(ShopManager::Instance()->SelectedSkinItem()->stackCount + upgraded);
}

float StackManager::GetWashingTime() const { return upgradeManager->WashingTime(); }

void StackManager::TakeTrash(Ref<Trash> trash, GiverType /*giverType*/) {
    const Ref<Object> piece = trash->Owner();
    if (!GameManager::Instance()->CurrentAreaDirtyIsDone()) return Destroy(piece);

    // Must be worked out before the push, while the size is still the new piece's index. With the
    // parent at 0.5 and cells of 0.2, the fourth piece lands at 0.5 + 0.2 * 3 = 1.1.
    const float height = stackParent->LocalPosition().y + stackCellSize * static_cast<float>(trashStack.size());
    trashStack.push_back(trash);
    // The count already includes the new piece: the first 19 take one duration, the 20th to the
    // 39th take two.
    const int flightSteps = 1 + GetCurrentStackCount() / PiecesPerFlightStep;
    piece->SetParent(stackParent);
    piece->SetLocalRotation(NoRotation);
    HopTo(piece, AxisY * height, GameManager::MoveObjectsDuration * static_cast<float>(flightSteps));
    PlayPop();
}

void StackManager::ClearStack() {
    StopAllRoutines();
    // The exchange empties the member first, so the count is already 0 while the pieces are being
    // destroyed.
    for (const Ref<Trash>& trash : std::exchange(trashStack, {})) Destroy(OwnerOf(trash));
}

void StackManager::ActiveCollider(bool active) { stackCollider->SetEnabled(active); }

void StackManager::OnTriggerEnter(Ref<Collider> other) {
    if (!other->HasTag(Tags::TrashBin)) return;
    // Only one unloading runs at a time; the bin entered last replaces the one before it.
    StopAllRoutines();
    Run(UnloadInto(other->Get<TrashBinManager>()));
}

void StackManager::OnTriggerExit(Ref<Collider> other) {
    if (other->HasTag(Tags::TrashBin)) StopAllRoutines();
}

Routine StackManager::UnloadInto(Ref<TrashBinManager> trashBin) {
    // A bin that is hidden or destroyed sends no exit.
    while (trashBin && trashBin->Owner()->ActiveInHierarchy()) {
        // An empty stack does not end the routine, so pieces picked up while standing at the bin
        // are unloaded as well.
        if (!trashStack.empty()) UnloadTopPiece(trashBin);
        co_await Seconds(GameManager::MoveObjectsInterval);
    }
}

void StackManager::UnloadTopPiece(Ref<TrashBinManager> trashBin) {
    const Ref<Trash> trash = trashStack.back();
    trashStack.pop_back();
    // A piece that was destroyed while on the stack leaves an empty reference, which is dropped
    // without pay.
    if (!trash) return;

    const float skinFactor = ShopManager::Instance()->SelectedSkinItem()->profitMultiplier;
    // The factors multiply: a profit of 2, a skin factor of 1.5 and a piece factor of 3 earn 9.
    const float amount = upgradeManager->Profit() * skinFactor * trash->ProfitFactor();
    const auto game = GameManager::Instance();
    game->SetCoinAmount(game->CoinAmount() + amount);

    // The way up a tall stack can outlast the way into the bin, and would go on moving the pooled piece.
    Tween::KillAll(trash->Owner());
    trashBin->TakeTrash(trash, GiverType::Player);
    if (const auto hud = UIManager::Instance()) hud->MoneyIncomeEffect2(Position(), amount);
    PlayPop();
}

void StackManager::TakeMoney(Ref<Object> gameObject, int moneyValue, CurrencyType currencyType) {
    constexpr float Toss = 0.5f;
    constexpr float DrawIn = 0.3f;

    Tween::Rotate(gameObject, Random::Rotation(), Toss);
    const Vec3 offset{Random::Range(-1.0f, 1.0f), 4, Random::Range(-1.0f, 1.0f)};
    // Two tweens run one after the other, and payment waits for both: 0.5 + 0.3 = 0.8 after the
    // call. Destroying the object earlier would take away what they move.
    Tween::Move(gameObject, gameObject->Position() + offset, Toss).OnComplete(this, [=, this] {
        // As a child of the player the object homes in on local zero, and so follows a player who
        // walks on.
        gameObject->SetParent(Owner());
        Tween::Scale(gameObject, 0, DrawIn);
        Tween::LocalMove(gameObject, Vec3(0), DrawIn).OnComplete([=] {
            Pay(moneyValue, currencyType);
            Destroy(gameObject);
        });
    });
}

void StackManager::TakeCollectableMoney(Ref<Object> /*obj*/, int value) {
    if (const auto hud = UIManager::Instance()) hud->UIIncomeEffect(1);
    const auto game = GameManager::Instance();
    game->SetCoinAmount(game->CoinAmount() + static_cast<float>(value));
    game->SaveCoinAmount();
}

void StackManager::EnableVaccumCleaner(bool active) {
    collectingLevel = TrashLevel::Level1;
    if (!active) {
        // Has to come before the hiding: it hangs the body back under the handle, so that hiding
        // the handle hides both.
        TakeVacuum();
        SetShown(vacuumObi, false);
        return;
    }

    if (vacuumObi) {
        vacuumObi->SetParent(vacuumParent);
        vacuumObi->SetLocalPosition(Vec3(0));
        vacuumObi->SetLocalRotation(NoRotation);
    }
    // The body stays on the floor while the hose follows the player.
    if (vacuumObject) vacuumObject->SetParent({});
    SetSuction(true);
}

void StackManager::TakeVacuum() {
    // Comes before the check, so that suction ends even when no handle is assigned.
    SetSuction(false);
    if (!vacuumObi) return;
    if (vacuumObject) vacuumObject->SetParent(vacuumObi);
    vacuumObi->SetParent(vacuumObiOriginalParent);
}

// Keeps the trigger and the flag in step; `SetIsVacuumEnabled` changes the flag alone.
void StackManager::SetSuction(bool on) {
    if (magnet) magnet->SetEnabled(on);
    isVacuumEnabled = on;
}

}  // namespace game
