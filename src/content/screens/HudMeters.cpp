/*
 * Builds the meters and counters along the top of the HUD, the breath bar, and the templates of
 * the icons that fly to them. Each builder stores its widgets in the UIManager, which changes them
 * later through those fields. Counters share one pulse animation, and the bars come from AddMeter,
 * which sizes itself to its box. The star on the level bar and the flying star both carry a
 * trigger, so that they can meet. AddLostObjects is called for the row of notices and not from
 * AddHudMeters.
 */
#include <cmath>

#include "content/screens/Hud.h"
#include "content/screens/KitArt.h"
#include "core/TimingScripts.h"
#include "core/UIManager.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "progression/panels/StarProgress.h"
#include "progression/panels/UIShake.h"

namespace content {
using namespace ui;
namespace {

// Centres measured from the top. The wallet's boxes end at -115 and the level bar begins at -156.
constexpr float WalletRow = -76;
// Seen from the middle of the screen, daylight spans x -451 to -301, the level bar -198 to 242 and
// dust 346 to 506. The gaps hold the star and the badges, which overhang to the left.
constexpr float MeterRow = -190;
constexpr float CurrencyIconSide = 100;

AnimatorControllerPtr PulseController() {
    constexpr float PulseSeconds = 0.25f;
    // Half a sine wave: the scale starts at 1, peaks at 1.1 after 0.125 seconds and is back at 1
    // at the end. The clamp holds it there if the time runs over.
    const auto swell = [](float time, std::span<JointPose> joints) {
        joints[0].scale = Vec3(1 + 0.1f * std::sin(Pi * Clamp01(time / PulseSeconds)));
    };
    // Made on the first call and shared by every counter. "Rest" writes nothing to the joint, and
    // the trigger "Scale" starts the swell.
    static const auto controller = std::make_shared<const AnimatorController>(AnimatorController{
        .joints = {""},
        .states = {{.name = "Rest", .pose = [](float, std::span<JointPose>) {}},
                   {.name = "Scale", .pose = swell, .trigger = "Scale", .seconds = PulseSeconds}},
        .blendSeconds = 0.03f,
    });
    return controller;
}

// The handles to one counter. The object of its box is reached through the shake component.
struct Counter {
    Ref<UIShake> box;
    Ref<Image> icon;
    Ref<Text> amount;
};

// The caption follows the width, so any box works: the icon ends 68 from the left edge and the
// caption starts at 76. The icon also hangs 32 out of the box, which neighbours have to allow for.
Counter AddCounter(Ref<Object> layer, const std::string& name, Vec2 at, float width, Sprite icon) {
    const auto box = AddPill(layer, name + "Box", {at, {width, 78}, TopLeft});
    box->Add<KeepClear>();
    const auto amount = AddCaption(box, name + "Amount", {{26, 0}, {width - 100, 66}}, "0");
    box->Add<Animator>()->SetController(PulseController());
    return {box->Add<UIShake>(), AddIcon(box, name + "Icon", {{18, 0}, Vec2(CurrencyIconSide), Left}, std::move(icon)),
            amount};
}

/// Coins that rain from the counter while money counts double.
Ref<ParticleSystem> AddCoinFountain(Ref<Object> box) {
    const auto fountain = AddGroup(box, "DoubleMoney", {{0, -16}, Vec2(0), Bottom})->Add<ParticleSystem>();
    // Nine coins a second that live for at most one second keep about nine in the air. The gravity
    // turns their small starting speed into a fall.
    fountain->style = {
        .sprite = CoinIcon(),
        .rate = 9,
        .loops = true,
        .area = {130, 10, 0},
        .spread = 40,
        .speed = {20, 70},
        .lifetime = {0.7f, 1},
        .size = {30, 46},
        .spin = {-180, 180},
        .gravity = 420,
    };
    return fountain;
}

void AddWallet(Ref<UIManager> hud, Ref<Object> layer) {
    const Counter coins = AddCounter(layer, "Coin", {212, WalletRow}, 310, CoinIcon());
    hud->moneyBox = coins.box;
    hud->moneyIcon = coins.icon;
    hud->coinAmountText = coins.amount;
    hud->money2xParticle = AddCoinFountain(coins.box->Owner());

    const Counter gems = AddCounter(layer, "Gem", {532, WalletRow}, 230, GemIcon());
    hud->gemBox = gems.box;
    hud->gemIcon = gems.icon;
    hud->gemAmountText = gems.amount;

    // Tickets and skips share one place and both start hidden, so only one of the two may show at
    // a time.
    const Counter tickets = AddCounter(layer, "Ticket", {800, WalletRow}, 210, TicketIcon());
    hud->ticketBox = tickets.box;
    hud->ticketIcon = tickets.icon;
    hud->ticketAmountText = tickets.amount;
    tickets.box->SetActive(false);

    const Counter skips = AddCounter(layer, "SkipIt", {800, WalletRow}, 210, VideoIcon());
    // Only the text is kept, so the HUD holds no field for this counter's box.
    hud->skipItAmountText = skips.amount;
    skips.box->SetActive(false);
}

Ref<Object> AddMeterBadge(Ref<Object> box, Color color) {
    // Hangs 58 out of the box on the left and is taller than the bar, whose start it covers.
    return AddIcon(box, "Badge", {{-14, -2}, Vec2(88), Left}, BadgeSprite(color))->Owner();
}

Ref<Image> AddBadgeIcon(Ref<Object> badge, std::string name, const std::string& glyph) {
    return AddIcon(badge, std::move(name), {{0, 3}, Vec2(62)}, Sticker(glyph));
}

void AddStarBar(Ref<UIManager> hud, Ref<Object> layer) {
    const auto box = AddGroup(layer, "LevelProgress", {{22, MeterRow}, {440, 68}, Top});
    box->Add<KeepClear>();
    hud->levelProgressImage = AddMeter(box, Gold);
    hud->levelProgressImage->SetFill(0);
    hud->levelProgressText = AddCaption(box, "LevelProgressText", {{10, 0}, {300, 50}}, "");

    const auto star = hud->progressLevelBox = AddIcon(box, "Star", {{-6, 4}, Vec2(118), Left}, StarIcon())->Owner();
    // A trigger needs a partner to meet: the flying star made in AddFlyingIcons has one too.
    star->Add<Trigger2D>();
    // Takes the bar's image, so the meter has to be made before the star.
    star->Add<StarProgress>()->progressImage = hud->levelProgressImage;
}

void AddDaylight(Ref<UIManager> hud, Ref<Object> layer) {
    const auto box = AddGroup(layer, "Daylight", {{-376, MeterRow}, {150, 52}, Top});
    box->Add<KeepClear>();
    // The night creeps over a blue sky.
    hud->daylightProgress = AddMeter(box, Rgb(0x3b3490), Rgb(0x62c8fa));
    const auto badge = AddMeterBadge(box, Blue);
    // Sun and moon lie on the same spot, so one has to be hidden whenever the other shows. It
    // starts as day.
    hud->sunIcon = AddBadgeIcon(badge, "Sun", "🌞");
    hud->moonIcon = AddBadgeIcon(badge, "Moon", "🌙");
    hud->moonIcon->SetActive(false);
    hud->daylightTimerText = AddCaption(box, "NightTimer", {{12, 0}, {116, 42}}, "");
    hud->daylightTimerText->SetActive(false);
}

void AddDust(Ref<UIManager> hud, Ref<Object> layer) {
    const auto box = AddGroup(layer, "Dust", {{426, MeterRow}, {160, 52}, Top});
    box->Add<KeepClear>();
    hud->dustyFloorProgress = AddMeter(box, Rgb(0x96582a), Rgb(0xa9e6d2));
    hud->dustyFloorProgress->SetFill(0);
    const auto badge = AddMeterBadge(box, Rgb(0x5ed1b7));
    AddBadgeIcon(badge, "Broom", "🧹");
    // A tick over the corner of the broom's badge, hidden at first. The broom itself stays visible
    // beneath it.
    hud->dirtyFloorIconDisabled = AddIcon(badge, "FloorIsKeptClean", {{28, -26}, Vec2(46)}, TickIcon());
    hud->dirtyFloorIconDisabled->SetActive(false);
    hud->dustyFloorAlert = AddHintDot(box);
}

void AddBreath(Ref<UIManager> hud, Ref<Object> layer) {
    const auto box = hud->underWaterProgress = AddGroup(layer, "UnderWaterProgress", {{20, 330}, {300, 52}});
    hud->underWaterProgressBar = AddMeter(box, Blue);
    AddBadgeIcon(AddMeterBadge(box, Blue), "Drop", "💧");
    // Three colours for the bar, which is created in the last of them.
    hud->progressColor = {{Red, Gold, Blue}};
    box->SetActive(false);
}

/// `seconds` outlasts its longest flight. Until then it rests on the icon it flew to, which looks the same.
Template FlyingIcon(const std::string& name, const Sprite& sprite, float seconds, float tilt = 0) {
    // Copies the name and the sprite, so the template can outlive this call. Each run makes a new
    // icon that destroys itself.
    return [=] {
        const auto icon = MakeGroup(name, {{0, 0}, Vec2(CurrencyIconSide)});
        icon->Add<Image>()->sprite = sprite;
        icon->Add<DestroyOnTime>()->destroyTime = seconds;
        icon->SetLocalEuler({0, 0, tilt});
        return icon;
    };
}

void AddFlyingIcons(Ref<UIManager> hud) {
    hud->moneyPrefab = FlyingIcon("FlyingCoin", CoinIcon(), 1.7f);
    // Three coins that differ in their tilt alone, and last far less long than the single one
    // above.
    for (const float tilt : {-20.f, 0.f, 20.f}) {
        hud->moneyPrefabs.push_back(FlyingIcon("FlyingCoin", CoinIcon(), 0.55f, tilt));
    }
    hud->gemUIPreafab = FlyingIcon("FlyingGem", GemIcon(), 2.2f);
    hud->ticketUIPrefab = FlyingIcon("FlyingTicket", TicketIcon(), 1.7f);
    // Wraps the plain template to add the trigger, and owns it by capture, since the local value
    // is gone when a star is made.
    hud->starUIPrefab = [make = FlyingIcon("FlyingStar", StarIcon(), 2.3f)] {
        const auto star = make();
        star->Add<Trigger2D>();
        return star;
    };
}

}  // namespace

// Reads the box's size once, so the box needs its final size beforehand. The rim goes in first and
// lies behind the bar, which is 5 smaller on every side: a box of 440 by 68 gets a bar of 430 by
// 58. The trough is the image on the parent of the fill; without a colour it keeps the one AddBar
// gave it.
Ref<Image> AddMeter(Ref<Object> box, Color color, std::optional<Color> trough) {
    const Vec2 size = box->Get<UIRect>()->Size();
    AddIcon(box, "Rim", {{0, 0}, size}, CapsuleSprite());
    const auto fill = AddBar(box, "Bar", {{0, 0}, size - 10.f}, color);
    if (trough) fill->Owner()->Parent()->Get<Image>()->color = *trough;
    return fill;
}

void AddLostObjects(Ref<UIManager> hud, Ref<Object> row) {
    const auto box = AddPill(row, "LostObjects", {{0, 0}, {220, 78}});
    box->Add<KeepClear>();
    AddIcon(box, "Icon", {{24, 0}, Vec2(88), Left}, Sticker("🔍"));
    // Both captions use this box and cover each other exactly, so different numbers in them would
    // print over one another.
    const Box count{{26, 0}, {130, 66}};
    hud->lostObjectText = AddCaption(box, "Count", count, "0");
    hud->lostObjectText2 = AddCaption(box, "Echo", count, "0");
    box->SetActive(false);
}

void AddHudMeters(Ref<UIManager> hud, Ref<Object> layer) {
    AddDaylight(hud, layer);
    AddDust(hud, layer);
    AddStarBar(hud, layer);
    AddWallet(hud, layer);
    AddBreath(hud, layer);
    // Needs no layer: it only stores templates, and nothing appears until one is run.
    AddFlyingIcons(hud);
}

}  // namespace content
