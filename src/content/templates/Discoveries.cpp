#include "content/data/Catalogues.h"
#include "content/models/Items.h"
#include "content/models/Parts.h"
#include "content/models/PropShapes.h"
#include "content/scenes/Site.h"
#include "content/screens/Kit.h"
#include "content/screens/rewards/RewardPanels.h"
#include "content/templates/BuildSpot.h"
#include "content/templates/Effects.h"
#include "content/templates/Layers.h"
#include "content/templates/PieceKinds.h"
#include "core/IfPresent.h"
#include "core/RotatorX.h"
#include "core/Tags.h"
#include "core/TimingScripts.h"
#include "core/UIManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"
#include "player/ZoomManager.h"
#include "progression/shop/ShopManager.h"
#include "progression/shop/ShopPlayerSkin.h"
#include "progression/shop/SkinOfferPanel.h"
#include "restaurant/service/LostObject.h"
#include "restaurant/service/RewardBox.h"

namespace content {

using namespace ui;

namespace {

using props::BothSides;
using props::Charcoal;

/// The player stands on a small thing as drawn from a little in front of it to well behind it, because the body hides
/// the floor behind the feet.
Ref<BoxCollider> AddFloorReach(Ref<Object> object, Vec2 size) {
    constexpr float TowardsCamera = 0.45f;
    return AddSensor(object, size + Vec2(0, 2 * TowardsCamera), Layer::BackStack, AxisZ * -TowardsCamera);
}

void SpinAboutY(Ref<Object> object, float degreesPerSecond, bool enabled = true) {
    const auto rotator = object->Add<RotatorX>();
    rotator->axis = AxisY;
    rotator->minSpeed = rotator->maxSpeed = degreesPerSecond;
    rotator->SetEnabled(enabled);
}

/// Set once the player has found anything, after which the HUD's counter is shown from the start.
constexpr char FoundKey[] = "LostObjectFound";

/// The HUD's pill that holds the counter.
Ref<Object> CounterBox() {
    const auto hud = UIManager::Instance();
    const Ref<Object> counter = hud ? OwnerOf(hud->lostObjectText) : Ref<Object>();
    return counter ? counter->Parent() : Ref<Object>();
}

/// Shows the counter at the start of a restaurant that has something to find, once anything has been found.
class CounterOnceFound final : public Component {
    void OnStart() override {
        if (Prefs::GetInt(FoundKey) != 0) SetShown(CounterBox(), true);
    }
};

/// Sends a picture of a find up into the HUD's counter as the find itself vanishes from the floor. The first find
/// brings the counter out.
class FliesToCounter final : public Component {
public:
    Sprite picture;

private:
    void OnTriggerEnter(Ref<Collider> other) override {
        constexpr float Seconds = 0.45f;
        const auto hud = UIManager::Instance();
        const auto camera = Camera::Main();
        if (!other->HasTag(Tags::Player) || std::exchange(sent, true) || !hud || !camera) return;
        SetShown(CounterBox(), true);
        Prefs::SetInt(FoundKey, 1);
        const Ref<Object> counter = OwnerOf(hud->lostObjectText);
        if (!counter || !counter->ActiveInHierarchy()) return;

        const Ref<Object> icon = hud->gameCanvas->Owner()->Attach(MakeGroup("FlyingFind", {{0, 0}, Vec2(150)}));
        icon->Add<Image>()->sprite = picture;
        icon->Add<DestroyOnTime>()->destroyTime = Seconds;
        icon->SetPosition(Vec3(Vec2(camera->WorldToScreen(Position())), 0));
        Tween::Move(icon, counter->Parent()->Position(), Seconds).Ease(Ease::InSine);
        Tween::Scale(icon, 0.4f, Seconds);
    }

    bool sent = false;
};

/// The skin that the restaurant shows off: the first that its own coins buy.
const ShopItem* FeaturedSkin(const Site& site) {
    const auto& items = site.catalogues.shopItems;
    const auto found = std::ranges::find_if(items, [&](const ShopItem& item) {
        return item.type == ShopItemType::Skin && item.activeMethod == ActiveMethod::Coin &&
               item.unlockRestaurant == site.plan.restaurant;
    });
    return found != items.end() ? &*found : nullptr;
}

/// Presents a skin whenever its panel is shown: the offer panel needs it before it appears.
class PresentsSkin final : public Component {
public:
    VersionName version = VersionName::None;

private:
    void OnEnable() override {
        const auto shop = ShopManager::Instance();
        Get<SkinOfferPanel>()->Init(shop ? shop->GetItem(version) : nullptr, false);
    }
};

/// One for all of a restaurant's reward boxes.
Ref<Object> RewardSkinPanel(Site& site) {
    if (const Ref<Object> made = site.hud->panels->FindChild("RewardSkinPanel")) return made;
    const Ref<Object> panel = site.hud->panels->Attach(MakeSkinOfferPanel("RewardSkinPanel", "🎁 新装扮上架！"));
    panel->SetActive(false);
    if (const ShopItem* skin = FeaturedSkin(site)) panel->Add<PresentsSkin>()->version = skin->version;
    return panel;
}

void SculptTreadmill(MeshBuilder& mesh) {
    constexpr Color Frame = Rgb(0x6d7a8c);
    mesh.RoundedBox({{0, 0.12f, 0}}, {1.1f, 0.24f, 1.5f}, 0.08f, Frame);
    mesh.Box({{0, 0.245f, 0}}, {0.86f, 0.02f, 1.3f}, Charcoal);
    for (const float side : BothSides) {
        mesh.Cylinder({{side * 0.5f, 0.75f, 0.55f}}, 0.04f, 1.1f, Frame, 6);
    }
    mesh.RoundedBox({{0, 1.3f, 0.55f}}, {1.1f, 0.08f, 0.16f}, 0.03f, Frame.Shaded(1.2f));
    mesh.RoundedBox({{0, 1.36f, 0.5f}, {-30, 0, 0}}, {0.4f, 0.05f, 0.26f}, 0.02f, Rgb(0x4fc3f7));
}

/// The show light on the first stand, which the camera's manager gives a new colour every frame. It is kept small, so
/// that the flicker stays a twinkle.
void AddShowLight(Site& site, Ref<Object> stand) {
    const auto camera = site.camera->Get<ZoomManager>();
    if (camera->rend) return;
    // On a pole over the rail, beside the head of whoever walks there.
    const Vec3 rail{0.5f, 1.3f, 0.55f};
    const Vec3 top = rail + Vec3(0.1f, 0.5f, 0);
    stand->Attach(MeshObject("ShowLightHolder", [=](MeshBuilder& mesh) {
        mesh.Tube({rail, top}, 0.03f, Charcoal);
        mesh.Cone({top}, 0.08f, 0.05f, 0.08f, Charcoal, 8);
    }));
    const auto sculpt = [=](MeshBuilder& mesh) { mesh.Sphere({top + AxisY * 0.17f}, 0.16f, White, 10); };
    camera->rend = stand->Attach(MeshObject("ShowLight", sculpt, Shadow::None))->Get<MeshRenderer>();
}

}  // namespace

void BuildLostObject(Site& site, const Piece& piece, Ref<Object> object) {
    const std::vector<const Piece*> finds = site.PiecesOfKind(piece.kind);
    const auto look = static_cast<int>(std::ranges::find(finds, &piece) - finds.begin());
    const Ref<Object> found = object->AddChild(piece.name + "Find");
    ShowOnceBuilt(site, piece.parent, found);
    found->tag = Tags::LostObject;
    found->Attach(MakeLostThingModel(look));
    found->Add<FliesToCounter>()->picture =
        Sprite::OfModel(fmt::format("LostThing{}", look % LostThingLooks), [look] { return MakeLostThingModel(look); },
                        {.pitch = 30, .pixels = 160});
    AddFloorReach(found, Vec2(1));
    SpinAboutY(found, 720, false);
    found->Add<LostObject>();

    // The counter is shown only where there is something to find, and only once something has been found.
    object->Add<CounterOnceFound>();
}

void BuildRewardBox(Site& site, const Piece& piece, Ref<Object> object) {
    const Ref<Object> present = object->AddChild("Present");
    ShowOnceBuilt(site, piece.parent, present);
    const auto reward = present->Add<RewardBox>();
    reward->rewardType = RewardType::Skin;
    reward->skinPanel = RewardSkinPanel(site);
    reward->vfx = AddEffect(present, Effect::Confetti, AxisY * 5.0f);
    reward->box = present->AddChild(piece.name + "Gift");
    const Ref<Object> model = reward->box->Attach(MakeGiftBoxModel());
    model->SetLocalScale(1.3f);
    SpinAboutY(model, 60);
    AddObstacle(reward->box, Vec2(1.1f));
    AddFloorReach(present, Vec2(1.5f));

    const Ref<Object> sign = AddBillboard(reward->box, "Sign", AxisY * 2.2f, {120, 90});
    AddIcon(sign, "Icon", {{0, 0}, Vec2(84)}, Sticker("🎁"));
}

void BuildShowcase(Site& site, const Piece& piece, Ref<Object> object) {
    const ShopItem* skin = FeaturedSkin(site);
    if (!skin) return;
    const Ref<Object> stand = object->AddChild("Stand");
    ShowOnceBuilt(site, piece.parent, stand);
    stand->Attach(MeshObject("Treadmill", SculptTreadmill));
    AddObstacle(stand, {1.2f, 1.6f});
    const Ref<Object> model = stand->Attach(skin->prefab(), AxisY * 0.25f, 180);
    model->Add<ShopPlayerSkin>();
    AddShowLight(site, stand);

    const Ref<Object> sign = AddBillboard(stand, "Sign", {0, 2.6f, 0.3f}, {250, 80});
    AddIcon(sign, "Icon", {{-80, 0}, Vec2(66)}, Sticker("👕"));
    AddCaption(sign, "Title", {{30, 0}, {160, 66}}, "新装扮");
}

}  // namespace content
