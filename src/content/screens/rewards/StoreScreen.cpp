/*
 * Builds the store popup: a card with a page of coin packs, a page of boosts and a tab for each.
 * `MakeStore` creates the panel and its `StorePopup`, and the helpers fill that popup's fields
 * while adding the widgets the fields refer to. Each table row pairs an item's `Wiring` with its
 * content, which lets `AddShelf` serve both pages. The coin page starts as the open one, and the
 * boost page is built in full and then hidden.
 */
#include <fmt/format.h>

#include "content/screens/KitArt.h"
#include "content/screens/PlayerPictures.h"
#include "content/screens/rewards/OfferCard.h"
#include "content/screens/rewards/RewardArt.h"
#include "content/screens/rewards/RewardPanels.h"
#include "engine/ui/Layout.h"
#include "progression/shop/StoreItem.h"
#include "progression/shop/StorePopup.h"

namespace content {

using namespace ui;

namespace {

const Vec2 PageSize{880, 1060};
constexpr float ShelfGap = 14;

/// Which of the store's members belong to one of its items.
struct Wiring {
    // Prefix of the object names: "Money1" gives "Money1Shelf" and "Money1Button".
    const char* name;
    // A pointer to a member rather than to a value: `AddShelf` applies it to the store it is
    // given, so the tables need no store of their own.
    Ref<Object> StorePopup::*shelf;
    Ref<Text> StorePopup::*price;
    void (StorePopup::*watch)();
};

// Solves count * height + (count - 1) * gap = page height. Three shelves get 1074 / 3 - 14 = 344
// each, four get 254.5. `count` must not be 0.
float ShelfHeight(int count) { return (PageSize.y + ShelfGap) / static_cast<float>(count) - ShelfGap; }

Ref<Object> AddPage(Ref<Object> card, std::string name) {
    const auto page = AddGroup(card, std::move(name), {{0, 56 + PageSize.y / 2}, PageSize, Bottom});
    // `AddShelf` finds this group by its name, so the two strings must stay the same.
    AddGroup(page, "Shelves", {{0, 0}, PageSize})->Add<LayoutGroup>()->spacing = {0, ShelfGap};
    return page;
}

/// One of `count` that fill the page, with its picture on the left and its button at the bottom right.
Ref<Object> AddShelf(Ref<StorePopup> store, Ref<Object> page, int count, const Wiring& item, Color color,
                     Sprite picture) {
    const float height = ShelfHeight(count);
    const auto shelf = AddIcon(page->FindChild("Shelves"), fmt::format("{}Shelf", item.name),
                               {{0, 0}, {PageSize.x, height}}, TileSprite(Lighter(color, 0.72f)))
                           ->Owner();
    const Vec2 middle{height * 0.56f, 2};
    AddIcon(shelf, "Halo", {middle, Vec2(height * 0.8f), Left}, DiscSprite())->color = White.WithAlpha(0.7f);
    DressAsPlayer(AddIcon(shelf, "Picture", {middle, Vec2(height * 0.9f), Left}, std::move(picture)));
    // The width is fixed, while the offset and the height follow the shelf: a shelf of 344 has a
    // button about 144 high, one of 254.5 a button about 107 high.
    const Box button{{-190, height * 0.33f}, {310, height * 0.42f}, BottomRight};
    (*store).*item.shelf = shelf;
    (*store).*item.price =
        AddWatchButton(shelf, fmt::format("{}Button", item.name), button, "0/2").OnClick(store, item.watch).label;
    return shelf;
}

void AddCoinPacks(Ref<StorePopup> store, Ref<Object> page) {
    using S = StorePopup;
    const std::pair<Wiring, int> packs[] = {
        {{"Money1", &S::money1, &S::money1Price, &S::OnBtnMoney1Click}, StoreItem::Money1.coins},
        {{"Money2", &S::money2, &S::money2Price, &S::OnBtnMoney2Click}, StoreItem::Money2.coins},
        {{"Money3", &S::money3, &S::money3Price, &S::OnBtnMoney3Click}, StoreItem::Money3.coins},
    };
    // `size` picks the picture and then the slot in `moneyIcons`. It goes up in the last statement
    // of the body, so both uses see the same number.
    for (int size = 0; const auto& [item, coins] : packs) {
        // The table's length sets the shelf height, so another row makes the shelves lower and
        // leaves the page as it is.
        const auto shelf = AddShelf(store, page, std::size(packs), item, Orange, CoinsPicture(size));
        AddCaption(shelf, "Amount", {{-200, -100}, {360, 116}, TopRight}, fmt::format("+{}", coins))->color = Gain;
        store->moneyIcons.at(size++) = shelf->FindChild("Picture");
    }
}

/// One under each shelf: every boost that is running uncovers one.
void AddVacancies(Ref<Object> page, int count) {
    const auto vacancies = AddGroup(page, "Vacancies", {{0, 0}, PageSize});
    // First among its siblings, so that it is drawn before the shelves and lies beneath them.
    vacancies->SetSiblingIndex(0);
    vacancies->Add<LayoutGroup>()->spacing = {0, ShelfGap};
    for (int i = 0; i < count; ++i) {
        // The same height and gap as the shelves have, so that each vacancy lines up with the
        // shelf that covers it.
        const Vec2 size{PageSize.x, ShelfHeight(count)};
        const auto vacancy = AddGroup(vacancies, "Vacancy", {{0, 0}, size});
        AddPlate(vacancy, "Plate", {{0, 0}, size - 24.f}, Lighter(Sand, 0.4f));
        AddIcon(vacancy, "Tick", {{-170, 0}, Vec2(96)}, TickIcon());
        AddLabel(vacancy, "Label", {{60, 0}, {320, 70}}, "道具生效中")->color = Lighter(ui::Ink, 0.3f);
    }
}

void AddBoosts(Ref<StorePopup> store, Ref<Object> page) {
    using S = StorePopup;
    const std::pair<Wiring, Pitch> boosts[] = {
        {{"Skateboard", &S::boosterSkateboard, &S::skateboardPrice, &S::OnBtnSkateboardClick}, SkateboardPitch()},
        {{"DoubleCapacity", &S::boosterDoubleCapacity, &S::doubleCapacityPrice, &S::OnBtnDoubleCapacityClick},
         DoubleCapacityPitch()},
        {{"CleanBot", &S::boosterCleanbot, &S::cleanbotPrice, &S::OnBtnCleanBotClick}, RobotPitch()},
        {{"OfflineEarning", &S::boosterOfflineEarning, &S::offlineIncomePrice, &S::OnBtnOfflineEarningClick},
         OfflineEarningsPitch()},
    };
    for (const auto& [item, pitch] : boosts) {
        const auto shelf = AddShelf(store, page, std::size(boosts), item, pitch.color, pitch.picture);
        const auto headline = AddCaption(shelf, "Headline", {{120, 62}, {560, 76}}, pitch.headline);
        headline->align = Text::Align::Left;
        headline->color = Gain;
        AddDurationBadge(shelf, {-30, -42}, WholeDay)->Owner()->Parent()->SetLocalScale(0.86f);
    }
    AddVacancies(page, std::size(boosts));
}

/// A bookmark that hangs out from under the card, further when its page is open.
Ref<UIRect> AddTab(Ref<StorePopup> store, Ref<Object> card, int number, std::string name, float x, Color color,
                   std::string text, Sprite icon) {
    // Tab 1 starts at the open height because `MakeStore` leaves the first page showing.
    const float height = number == 1 ? StorePopup::OpenTabHeight : StorePopup::ClosedTabHeight;
    const auto tab =
        AddButton(card, std::move(name), {{x, height}, {380, 210}, Bottom}, color, std::move(text), std::move(icon));
    for (const auto& part : {tab.icon->Get<UIRect>(), tab.label->Get<UIRect>()}) {
        part->SetAnchoredPosition({part->AnchoredPosition().x, -30});
    }
    // Going to index 0 puts the tab before the card's earlier children, which are then drawn over
    // it.
    tab.OnClick(store, [store, number] { store->OnBtnTabClicked(number); }).object->SetSiblingIndex(0);
    return tab.object->Get<UIRect>();
}

}  // namespace

Ref<Object> MakeStore() {
    const auto panel = MakePanel("Store", {980, 1360}, Red, "商店", Sticker("💰"));
    panel.card->Get<UIRect>()->SetAnchoredPosition({0, 70});
    const auto store = panel.root->Add<StorePopup>();
    store->txtMoneyAmount = AddPurse(panel.card, {{10, -186}, {300, 72}, Top});
    // `AddPurse` answers the text of the amount, so the icon is reached by climbing to the text's
    // container and looking it up there by name.
    store->moneyIcon = store->txtMoneyAmount->Owner()->Parent()->FindChild("Icon")->Get<Image>();

    AddCoinPacks(store, store->tab1 = AddPage(panel.card, "CoinPage"));
    AddBoosts(store, store->tab2 = AddPage(panel.card, "BoostPage"));
    // Must agree with the heights in `AddTab`: the page hidden here is the one whose tab starts
    // closed.
    store->tab2->SetActive(false);
    store->btnTab1 = AddTab(store, panel.card, 1, "CoinsTab", -204, Orange, "金币", CoinIcon());
    store->btnTab2 = AddTab(store, panel.card, 2, "BoostsTab", 204, Purple, "道具", Sticker("⚡"));
    AddCloseButton(panel.card).OnClick(store, &StorePopup::OnClose);
    return panel.root;
}

}  // namespace content
