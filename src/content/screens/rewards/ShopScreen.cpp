/*
 * Builds the window where skins and pets are looked at, bought and chosen. ShopPopup on the root
 * is the hub: the preview, the two scrolling pages and the row of actions each store their widgets
 * in its fields and send their clicks to its handlers. The model in the preview stands in a
 * separate 3D stage, which a camera turns into a sprite for the card. The popup and the Showroom
 * component share the turntable there: one has it as the parent for models, the other spins it.
 */
#include "content/models/Parts.h"
#include "content/screens/KitArt.h"
#include "content/screens/Motions.h"
#include "content/screens/rewards/OfferCard.h"
#include "content/screens/rewards/RewardPanels.h"
#include "engine/render/Camera.h"
#include "engine/ui/Layout.h"
#include "player/PetFollow.h"
#include "progression/shop/ShopItemPrefab.h"
#include "progression/shop/ShopPopup.h"

namespace content {

using namespace ui;

namespace {

constexpr float InnerWidth = 900;
constexpr float CellGap = 12;
constexpr int SkinColumns = 4;
constexpr int PetColumns = 3;
constexpr float PreviewSide = 540;
constexpr Color PreviewColor = Rgb(0xd9c4fa);

/// Keeps the preview's little world out of the canvas, whose scale and position it must not take on, and turns what
/// stands there. It lingers on the face and hurries past the back.
class Showroom final : public Component {
public:
    // Owned by this component: it is no child of the window, so it would stay behind if OnDestroy
    // didn't remove it.
    Ref<Object> stage;
    Ref<Object> turntable;

private:
    void OnCreate() override { stage->SetParent({}); }
    void OnDestroy() override { Destroy(stage); }

    void OnFrame() override {
        constexpr float SecondsPerTurn = 7;
        constexpr float Lingering = 0.75f;
        // The last child counts as the current model, so a newly added one takes over even while
        // an older one is still there. An empty turntable gives null.
        const Ref<Object> model = turntable->ChildCount() > 0 ? turntable->Child(turntable->ChildCount() - 1) : nullptr;
        if (model != shown) Present(model);
        // Unscaled time keeps the model turning when the game's time is slowed or stopped.
        angle += glm::radians(360 / SecondsPerTurn) * Time::UnscaledDelta();
        // The speed follows 1 - 0.75 * cos(angle): a quarter of the average, about 13 degrees a
        // second, at the face and 1.75 times it, 90 degrees, at the back. The sine is zero after a
        // full circle, so a turn still takes seven seconds. The 180 turns the face to the camera,
        // which stands at negative z.
        turntable->SetLocalEuler({0, 180 + glm::degrees(angle - Lingering * std::sin(angle)), 0});
    }

    // Runs once for each change of model. Resetting the angle makes every new model start with its
    // face to the viewer, and only those with PetFollow are enlarged. With null it just forgets
    // the old one.
    void Present(Ref<Object> model) {
        constexpr float PetScale = 1.35f;
        shown = model;
        angle = 0;
        if (model && model->Get<PetFollow>()) model->SetLocalScale(PetScale);
    }

    Ref<Object> shown;
    // In radians, before the easing is applied.
    float angle = 0;
};

void SculptPedestal(MeshBuilder& mesh) {
    constexpr int Sides = 28;
    mesh.Cylinder({{0, 0.2f, 0}}, 1.05f, 0.2f, Gold, Sides).Cylinder({{0, 0.35f, 0}}, 0.92f, 0.1f, Cream, Sides);
}

Sprite AddShowroom(Ref<ShopPopup> shop) {
    const auto room = shop->Owner()->Add<Showroom>();
    room->stage = Object::Create("ShopStage");
    room->stage->Attach(MeshObject("ShopPedestal", SculptPedestal, Shadow::None));
    // The same object serves both sides: whatever is put under Item3DParent is found and turned by
    // the Showroom.
    room->turntable = shop->Item3DParent = room->stage->AddChild("Turntable");

    const auto camera = room->stage->AddChild("ShopCamera", {0, 2.6f, -6.4f})->Add<Camera>();
    camera->Owner()->LookAt({0, 1.3f, 0});
    camera->fieldOfView = 28;
    // With no opacity, the background lets the rays behind the picture show through around the
    // model.
    camera->background = PreviewColor.WithAlpha(0);
    camera->pictureSize = IVec2(PreviewSide);
    camera->stage = room->stage;
    return Sprite::FromCamera(camera);
}

void AddPreview(Ref<ShopPopup> shop, Ref<Object> card) {
    const auto well = AddIcon(card, "Preview", {{0, -420}, {InnerWidth, 560}, Top}, TileSprite(PreviewColor))->Owner();
    // The rays are added before the model's picture so that they lie behind it.
    const auto rays = AddIcon(well, "Rays", {{0, 0}, Vec2(PreviewSide)}, RaysSprite());
    rays->color = White.WithAlpha(0.7f);
    rays->Owner()->Add<Spin>();
    AddIcon(well, "Model", {{0, 4}, Vec2(PreviewSide)}, AddShowroom(shop));
    shop->txtMoneyAmount = AddPurse(well, {{160, -66}, {220, 64}, TopLeft});

    const auto bonuses = AddGroup(well, "Bonuses", {{-156, 0}, {260, 300}, Right});
    const auto column = bonuses->Add<LayoutGroup>();
    column->spacing = {0, 14};
    column->centered = true;
    const BonusLabels chips = AddBonusChips(bonuses, 260);
    shop->speedBox = chips.speedBox;
    shop->incomBox = chips.incomeBox;
    shop->stackBox = chips.stackBox;
    shop->txtSpeed = chips.txtSpeed;
    shop->txtIncome = chips.txtIncome;
    shop->txtStack = chips.txtStack;

    shop->descriptionBox = AddPill(well, "Description", {{0, 60}, {460, 72}, Bottom});
    shop->txtDescription = AddCaption(shop->descriptionBox, "DescriptionText", {{0, 0}, {410, 52}}, "");
}

Ref<Object> MakeCell(int columns) {
    // Makes a full row exactly as wide as the page: four columns give 912 / 4 - 12 = 216, and 4 *
    // 216 + 3 * 12 = 900; three columns give 292.
    const float width = (InnerWidth + CellGap) / static_cast<float>(columns) - CellGap;
    const auto object = MakeGroup("Cell", {{0, 0}, {width, 206}});
    object->Add<Image>();
    const auto cell = object->Add<ShopItemPrefab>();
    // One background for each state of the item; the image itself starts without a sprite.
    cell->selected = TileSprite(Lighter(Green, 0.45f));
    cell->active = TileSprite(Lighter(Blue, 0.65f));
    cell->unlocked = TileSprite(Sand);
    cell->locked = TileSprite(Lighter(Grey, 0.25f));
    cell->itemImage = AddIcon(object, "Picture", {{0, 4}, Vec2(184)}, {});
    cell->itemImage->preserveAspect = true;
    cell->checkImage = AddIcon(object, "Tick", {{-40, 44}, Vec2(68), BottomRight}, TickIcon());
    cell->lockImage = AddIcon(object, "Lock", {{-42, 48}, Vec2(62), BottomRight}, Sticker("🔒"));
    cell->unlockIcon = AddIcon(object, "Restaurant", {{40, 46}, Vec2(54), BottomLeft}, {});
    object->Add<Button>()->onClick.Add(cell, &ShopItemPrefab::OnItemClicked);
    return object;
}

/// Answers the grid, whose parent is the page.
Ref<Object> AddGrid(Ref<Object> card, std::string name, int columns) {
    const Vec2 size{InnerWidth, 646};
    // The page fills the space between the tabs and the actions: from 837 to 1483 below the card's
    // top, where the tabs end at 822 and the actions begin at 1506.
    const auto page = AddGroup(card, std::move(name), {{0, -1160}, size, Top});
    const auto cells = AddGroup(page, "Cells", {{0, 0}, size});
    const auto grid = cells->Add<LayoutGroup>();
    grid->kind = LayoutGroup::Kind::Grid;
    grid->columns = columns;
    grid->spacing = Vec2(CellGap);
    // The page keeps its size while the grid grows with its cells, and that difference is what the
    // ScrollView scrolls.
    grid->fitsContent = true;
    page->Add<ScrollView>()->content = cells->Get<UIRect>();
    return cells;
}

void AddPages(Ref<ShopPopup> shop, Ref<Object> card) {
    const auto addTab = [&](std::string name, float x, std::string text, const char* glyph) {
        const auto tab =
            AddButton(card, std::move(name), {{x, -768}, {440, 108}, Top}, White, std::move(text), Sticker(glyph));
        tab.label->outlineColor = ui::Ink;
        return tab;
    };
    const auto skins = addTab("SkinsTab", -228, "装扮", "👕").OnClick(shop, &ShopPopup::OnSkinTabButtonClicked);
    const auto pets = addTab("PetsTab", 228, "宠物", "🐶").OnClick(shop, &ShopPopup::OnPetTabButtonClicked);
    shop->btnSkinTab = skins.button;
    shop->btnSkinTabText = skins.label;
    shop->btnPetTab = pets.button;
    shop->btnPetTabText = pets.label;
    shop->activeBtnTabColor = Orange;
    shop->deactiveBtnTabColor = Rgb(0xc2a67e);

    shop->skinTabContent = AddGrid(card, "SkinPage", SkinColumns);
    shop->petTabContent = AddGrid(card, "PetPage", PetColumns);
    // AddGrid returns the cells, so the page to show or hide for a tab is their parent.
    shop->skinTab = shop->skinTabContent->Parent();
    shop->petTab = shop->petTabContent->Parent();
    // The cell must be built for the same number of columns as its grid, or the rows won't fit the
    // width.
    shop->shopItemSkinPrefab = [] { return MakeCell(SkinColumns); };
    shop->shopItemPetPrefab = [] { return MakeCell(PetColumns); };
}

/// One row, in which the window shows the one or two that apply.
void AddActions(Ref<ShopPopup> shop, Ref<Object> card) {
    // Two actions fit side by side, 2 * 420 + 24 = 864 of 900 units; a third would run over the
    // edges.
    const Box box{{0, 0}, {420, 144}};
    const auto row = AddGroup(card, "Actions", {{0, 122}, {InnerWidth, box.size.y}, Bottom});
    const auto layout = row->Add<LayoutGroup>();
    layout->kind = LayoutGroup::Kind::Row;
    layout->spacing = {24, 0};
    layout->centered = true;
    const auto addGreen = [&](std::string name, std::string text, Sprite icon) {
        return AddButton(row, std::move(name), box, Green, std::move(text), std::move(icon));
    };
    // Looks like the green kind but can't be pressed; it serves for states that only inform.
    const auto addGrey = [&](std::string name, std::string text, Sprite icon) {
        const auto parts = AddButton(row, std::move(name), box, Grey, std::move(text), std::move(icon));
        parts.button->interactable = false;
        return parts;
    };
    // Stores the button and its label together, as the popup has to change the text as well as
    // show the button.
    const auto bind = [](const ButtonParts& parts, Ref<Button>& button, Ref<Text>& label) {
        button = parts.button;
        label = parts.label;
    };

    bind(AddWatchButton(row, "WatchButton", box, "0/3").OnClick(shop, &ShopPopup::OnBtnAd), shop->btnGetWithAd,
         shop->txtAdCount);
    shop->btnDisableAd = addGrey("CannotWatchButton", "未解锁", VideoIcon()).button;
    bind(addGreen("BuyButton", "", CoinIcon()).OnClick(shop, &ShopPopup::OnBtnBuyWithCoin), shop->btnBuyWithCoin,
         shop->txtCoinPrice);
    bind(addGrey("CannotBuyButton", "", CoinIcon()), shop->btnDisabledBuy, shop->txtCoinPriceDisabled);
    bind(addGrey("GemPriceButton", "", GemIcon()), shop->btnBuyWithGem, shop->txtGemPrice);
    bind(addGrey("MoneyPriceButton", "", Sticker("💳")), shop->btnBuyWithRealMoney, shop->txtRealMoneyPrice);
    shop->btnSelect =
        addGreen("SelectButton", "选择", Sticker("👆")).OnClick(shop, &ShopPopup::OnBtnSelectClicked).button;
    shop->btnDisabledSelect = addGrey("CannotSelectButton", "活动赠送", Sticker("🎁")).button;

    shop->selectedStatus = AddGroup(row, "InUse", box);
    AddIcon(shop->selectedStatus, "Tick", {{-120, 0}, Vec2(96)}, TickIcon());
    AddLabel(shop->selectedStatus, "Label", {{50, 0}, {230, 80}}, "使用中");
    // Must come last, as it hides only the children that exist by now. The row starts empty, and
    // the popup has to activate what applies to the chosen item.
    for (const auto& action : row->Children()) action->SetActive(false);
}

}  // namespace

Ref<Object> MakeShop() {
    const auto panel = MakePanel("Shop", {1000, 1700}, Purple, "装扮", Sticker("👕"));
    panel.card->Get<UIRect>()->SetAnchoredPosition({0, -20});
    const auto shop = panel.root->Add<ShopPopup>();
    AddPreview(shop, panel.card);
    AddPages(shop, panel.card);
    AddActions(shop, panel.card);
    AddCloseButton(panel.card).OnClick(shop, &ShopPopup::DestroyPopup);
    return panel.root;
}

}  // namespace content
