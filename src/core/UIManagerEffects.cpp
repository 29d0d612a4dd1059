/*
 * Puts icons and labels in motion over the HUD. Most icon effects go through `ForEachIcon`, which
 * creates the copies and hands each to a lambda that starts its tweens, so the call returns at
 * once and the motion plays out in later frames. Some icons are moved under their counter and fly
 * to its origin, others aim at the position the counter has when the effect starts. The floating
 * world texts are borrowed from a pool and must be given back after they have shrunk. Sequences
 * that need pauses, the coin shower and the label count, run as routines.
 */
#include "core/GameManager.h"
#include "core/IfPresent.h"
#include "core/PoolManager.h"
#include "core/UIManager.h"
#include "engine/Application.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"
#include "progression/panels/MoneyIncomeEffect.h"

namespace game {
namespace {

/// Between one icon and the next.
constexpr float Stagger = 0.05f;
constexpr float CoinFlight = 0.3f;

// Number 0 starts after 0.1 s, number 4 after 0.1 + 4 * 0.05 = 0.3 s.
float StaggeredDelay(int index) { return UIManager::IncomeEffectMinDelay + Stagger * static_cast<float>(index); }

/// The more icons, the wider they spread.
float SpreadRadius(int count) { return 10 * static_cast<float>(count); }

/// Creates icons at a point of the canvas, and hands each to `launch` with its number. An effect that lacks its
/// template, its canvas or its target shows nothing.
template <class Launch>
void ForEachIcon(const Template& prefab, Ref<Object> canvas, Ref<Object> target, int count, Vec2 at, Launch launch) {
    // The lambdas use the target without a test of their own and rely on this return. A count of
    // zero or less creates nothing.
    if (!prefab || !canvas || !target) return;
    for (int i = 0; i < count; ++i) {
        const Ref<Object> icon = Instantiate(prefab, canvas);
        // Set before `launch`, which may shift the icon from here or overwrite the place with a
        // world position.
        icon->SetLocalPosition(Vec3(at, 0));
        launch(icon, i);
    }
}

// Adds to the present position, so the icon must already be placed. With 5 icons the shift is at
// most 50 units.
void Scatter(Ref<Object> icon, int count) {
    icon->SetLocalPosition(icon->LocalPosition() + Vec3(Random::InsideUnitCircle() * SpreadRadius(count), 0));
}

/// Under its target, an icon lands there even if the target moves meanwhile.
Tween FlyInto(Ref<Object> icon, Ref<Object> target, float seconds) {
    // The parent has to change first, because the zero that the move ends at is meant in the space
    // of the new parent.
    icon->SetParent(target);
    return Tween::LocalMove(icon, Vec3(0), seconds);
}

/// A completion that does so after a delay.
Callback<> ThenFlyInto(Ref<Object> icon, Ref<Object> target, float seconds, float delay, Ease ease = Ease::OutQuad) {
    // Captures by value, since it runs after the effect that built it has returned. The icon
    // changes its parent as soon as this runs; only the move waits for `delay`.
    return {target, [=] { FlyInto(icon, target, seconds).Delay(delay).Ease(ease); }};
}

// Heights are in world units, times in seconds. The rise itself takes 0.5 s, so a text lives for
// 0.5 + linger + shrink: 1 s for `MoneyIncomeEffect`, 0.7 s for `MoneyIncomeEffect2`.
struct TextFlight {
    float startHeight;
    float rise;
    float linger;
    float shrink;
};

// Chains three stages through completions: rise, shrink after a pause, return to the pool. The
// lambdas hold copies of the pool manager and the effect, because both are needed long after this
// call.
void FloatUp(Vec3 position, const std::string& amount, TextFlight flight) {
    const auto pools = PoolManager::Instance();
    if (!pools || !pools->addMoneyEffectPrefab) return;

    const auto effect = pools->AddMoneyEffectPool.Get();
    const Ref<Object> object = effect->Owner();
    SetLabel(effect->incomeText, "+" + amount);
    object->SetPosition(position + AxisY * flight.startHeight);
    // The goal is read after the object was placed, so it includes the start height: with 3 and 1,
    // a point at height 0 gives a path from 3 to 4.
    Tween::MoveY(object, object->Position().y + flight.rise, 0.5f).OnComplete([=] {
        Tween::Scale(object, 0, flight.shrink).Delay(flight.linger).OnComplete(pools, [=] {
            // Only here, at scale zero, may the pool hand the effect out again; released earlier,
            // a text still on screen could be reused.
            pools->AddMoneyEffectPool.Release(effect);
        });
    });
}

// The sign is taken by value because the routine outlives its caller, and a reference could dangle
// after the first wait. From 100 to 200 the label shows 110, 120 and so on up to 200, one step
// every 0.05 s.
Routine CountUp(float first, float last, Ref<Text> label, std::string sign, float delay, bool shortForm) {
    constexpr int Steps = 10;
    const auto show = [&](float value) {
        SetLabel(label, sign + (shortForm ? UIManager::NumberToDisplayText(value) : FloatText(value)));
    };

    co_await Seconds(delay);
    const float step = (last - first) / Steps;
    float value = first;
    for (int i = 0; i < Steps; ++i) {
        show(value += step);
        co_await Seconds(0.05f);
    }
    // Ten rounded additions may end slightly beside the goal, so the exact amount is written last.
    show(last);
}

}  // namespace

Ref<Object> UIManager::CanvasObject() const { return OwnerOf(gameCanvas); }

void UIManager::MoneyIncomeEffect(Vec3 pos, float moneyValue) {
    FloatUp(pos, FloatText(moneyValue), {.startHeight = 3, .rise = 1, .linger = 0.3f, .shrink = 0.2f});
}

void UIManager::MoneyIncomeEffect2(Vec3 pos, float moneyValue) {
    FloatUp(pos, NumberToDisplayText(moneyValue), {.startHeight = 1, .rise = 3, .linger = 0.1f, .shrink = 0.1f});
}

void UIManager::IncomeEffect(Vec3 startPosition, int count) {
    constexpr float WalkStep = 70;
    const auto camera = Camera::Main();
    if (!camera) return;

    // A random walk: each coin starts up to 70 units from the one before, so the coins form a
    // wandering trail instead of a cloud around the point. The lambda may hold this by reference,
    // since `ForEachIcon` runs it before returning.
    Vec2 walk(camera->WorldToScreen(startPosition));
    ForEachIcon(moneyPrefab, CanvasObject(), OwnerOf(moneyIcon), count, {}, [&](Ref<Object> coin, int i) {
        walk += Random::InsideUnitCircle() * WalkStep;
        coin->SetPosition(Vec3(walk, 0));
        coin->SetLocalScale(coin->LocalScale() * 1.25f);
        Tween::Scale(coin, 1, 0.5f).Delay(StaggeredDelay(i));
        // Has the same delay and length as the scaling above, so a coin arrives just as it reaches
        // scale 1. Coin 3 leaves after 0.25 s and lands at 0.75 s. The goal is fixed now and does
        // not follow the counter.
        Tween::Move(coin, moneyIcon->Position(), 0.5f).Ease(Ease::InSine).Delay(StaggeredDelay(i));
    });
}

void UIManager::UIIncomeEffect(int count) { UICollectEffect(CanvasObject(), moneyPrefab, moneyIcon, count); }

void UIManager::UIIncomeEffect(Vec2 startPosition, int count) {
    // These coins stay under the canvas and head for a fixed position, whereas the overload
    // without a start point moves them under the icon.
    ForEachIcon(moneyPrefab, CanvasObject(), OwnerOf(moneyIcon), count, startPosition, [&](Ref<Object> coin, int i) {
        Scatter(coin, count);
        Tween::Move(coin, moneyIcon->Position(), CoinFlight).Delay(StaggeredDelay(i));
    });
}

void UIManager::UIIncomeEffect(Vec2 startPosition, const Template& prefab, int count, float duration, float delay) {
    const Ref<Object> target = OwnerOf(gemIcon);
    // One wait for the whole group, so the icons gather outside and then leave together. Ten icons
    // with no extra delay wait 0.5 + 0.5 = 1 s.
    const float wait = delay + Stagger * static_cast<float>(count) + 0.5f;
    ForEachIcon(prefab, CanvasObject(), target, count, startPosition, [&](Ref<Object> icon, int) {
        // Normalizing puts the icons on the rim of the circle rather than inside it: ten icons
        // stop 100 units from the start.
        const Vec2 out = startPosition + Normalized(Random::InsideUnitCircle()) * SpreadRadius(count);
        Tween::LocalMove(icon, Vec3(out, 0), 0.2f).OnComplete(ThenFlyInto(icon, target, duration, wait));
    });
}

void UIManager::UICollectEffect(Ref<Object> canvas, const Template& prefab, Ref<Image> icon, int count) {
    ForEachIcon(prefab, canvas, OwnerOf(icon), count, {}, [&](Ref<Object> coin, int i) {
        Scatter(coin, count);
        FlyInto(coin, icon->Owner(), CoinFlight).Delay(StaggeredDelay(i));
    });
}

void UIManager::UIGemEffect(int count) {
    constexpr float Radius = 100;
    const Ref<Object> target = OwnerOf(gemIcon);
    ForEachIcon(gemUIPreafab, CanvasObject(), target, count, {}, [&](Ref<Object> gem, int i) {
        // Whole degrees: 8 gems stand 45 apart, 7 gems stand 51 apart with 54 left between the
        // last and the first. With a count of zero this lambda never runs, so there is no division
        // by zero.
        const int degreesApart = 360 / count;
        const float angle = glm::radians(static_cast<float>(i * degreesApart));
        // The stagger lies in the length of the move, not in a delay: gem 0 takes 0.3 s and gem 4
        // takes 0.5 s. As each then waits the same 0.5 s, they reach the counter one after
        // another.
        Tween::LocalMove(gem, Vec3(std::cos(angle), std::sin(angle), 0) * Radius,
                         0.3f + Stagger * static_cast<float>(i))
            .OnComplete(ThenFlyInto(gem, target, IncomeMoveDuration, 0.5f));
    });
}

void UIManager::UITicketEffect(int /*count*/) {
    constexpr float Linger = 0.6f;
    const Ref<Object> target = OwnerOf(ticketIcon);
    ForEachIcon(ticketUIPrefab, CanvasObject(), target, 1, {}, [&](Ref<Object> ticket, int) {
        // Grows first, then lingers and flies while shrinking. The last two tweens share delay and
        // length, so the ticket lands at scale 1, 0.1 + 0.5 + 0.6 + 0.4 = 1.6 s after the call.
        Tween::Scale(ticket, 3, 0.5f).Delay(IncomeEffectMinDelay).OnComplete(target, [=] {
            FlyInto(ticket, target, IncomeMoveDuration).Delay(Linger);
            Tween::Scale(ticket, 1, IncomeMoveDuration).Delay(Linger);
        });
    });
}

void UIManager::UIGetStarEffect(int count) {
    if (GameManager::Instance()->CurrentAreaDirtyIsDone()) UIStarEffect(starUIPrefab, count, 1.5f, 0);
}

void UIManager::UIStarEffect(const Template& prefab, int count, float duration, float delay) {
    constexpr float Radius = 200;
    ForEachIcon(prefab, CanvasObject(), progressLevelBox, count, {}, [&](Ref<Object> star, int) {
        // The way out takes half of `duration` and the way in all of it, with twice `delay`
        // between them. A duration of 1.5 and no delay give 0.75 + 1.5 = 2.25 s. The radius stays
        // the same for any count.
        Tween::LocalMove(star, Vec3(Random::InsideUnitCircle() * Radius, 0), duration * 0.5f)
            .Ease(Ease::OutExpo)
            .OnComplete(ThenFlyInto(star, progressLevelBox, duration, delay * 2, Ease::OutExpo));
    });
}

void UIManager::UIVideoMoneyEffect() {
    // The routine picks a random template for each coin, which needs a list that is not empty.
    if (!moneyPrefabs.empty()) Run(ShowerVideoMoney());
}

Routine UIManager::ShowerVideoMoney() {
    constexpr int Coins = 15;
    const Ref<Object> target = OwnerOf(moneyIcon);
    for (int i = 0; i < Coins; ++i) {
        // Asks for one icon per pass, so that every coin gets its own random template. The 15
        // launches are spread over about 0.6 s.
        ForEachIcon(Random::Pick(moneyPrefabs), CanvasObject(), target, 1, {0, 200},
                    [&](Ref<Object> coin, int) { FlyInto(coin, target, 0.5f); });
        co_await Seconds(0.04f);
    }
}

void UIManager::CollectEffect(const Template& prefab, Ref<Object> destination) {
    ForEachIcon(prefab, CanvasObject(), destination, 1, {}, [&](Ref<Object> icon, int) {
        // Replaces the local position with the middle of the screen in pixels, (540, 960) on a
        // screen of 1080 by 1920. The icon rests there for a second at double size before it
        // moves.
        icon->SetPosition(Vec3(Screen::Size() / 2, 0));
        icon->SetLocalScale(icon->LocalScale() * 2.0f);
        Tween::Scale(icon, 1, 0.5f).Delay(1);
        Tween::Move(icon, destination->Position(), 0.5f).Delay(1);
    });
}

void UIManager::IncrementalTextAdd(float firstAmount, float lastAmount, Ref<Text> textComponent,
                                   const std::string& extraSign, float delay, bool numberToDisplay) {
    Run(CountUp(firstAmount, lastAmount, textComponent, extraSign, delay, numberToDisplay));
}

void UIManager::AddMoneyMoneyBoxEffect() {
    if (moneyBoxAnim) moneyBoxAnim->SetTrigger("Scale");
}

void UIManager::AddGemGemBoxEffect() {
    if (gemBoxAnim) gemBoxAnim->SetTrigger("Scale");
}

void UIManager::UpdateUnderWaterProgress(float value) {
    if (!underWaterProgressBar) return;
    // One value drives both length and colour, so the two cannot drift apart.
    underWaterProgressBar->SetFill(value);
    underWaterProgressBar->color = progressColor.Evaluate(value);
}

void UIManager::ShowUnderWaterProgress(bool show) { SetShown(underWaterProgress, show); }

void UIManager::UpdateOpponentCount(const std::string& txt) {
    SetLabel(lostObjectText, txt);
    // A local copy lets the completion below hold the label itself instead of this manager.
    const Ref<Text> echo = lostObjectText2;
    if (!echo) return;
    echo->text = txt;
    Tween::Scale(echo->Owner(), 3, 0.5f);
    Tween::Fade(echo, 0, 0.5f).OnComplete([echo] {
        // The size goes back while the label is still invisible, so no jump is seen before it
        // fades in again.
        echo->Owner()->SetLocalScale(1);
        Tween::Fade(echo, 1, 0.1f);
    });
}

}  // namespace game
