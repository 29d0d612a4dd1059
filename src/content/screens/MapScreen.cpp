/*
 * Builds the map panel: the painted country with a button for each restaurant, and a report card
 * for each that starts out hidden. The builders here only assemble objects and hand them to Map
 * and AreaReportPanel, which get the clicks. Map receives them as parallel lists, in which one
 * index stands for the same restaurant throughout. MakeMapPanel fills them in a single loop, with
 * AddPlace adding the parts on the map and MakeCard the popup.
 */
#include <fmt/format.h>

#include "content/screens/KitArt.h"
#include "content/screens/MapArt.h"
#include "content/screens/MenuPanels.h"
#include "content/screens/Motions.h"
#include "core/Scaler.h"
#include "progression/panels/AreaReportPanel.h"
#include "restaurant/building/Map.h"

namespace content {
using namespace ui;
namespace {

// Shared by the shop and the shade of its lock, which must cover it exactly.
constexpr float ShopSide = 270;

// Lays the shop's own picture over it once more in a translucent tint, so the shade has the
// outline of the shop and not of a square. The padlock is a child of the shade, so the one object
// returned shows or hides both.
Ref<Object> AddLock(Ref<Object> shop, const MapPlace& place) {
    const auto shade = AddIcon(shop, "Lock", {{0, 0}, Vec2(ShopSide)}, ShopFrontSprite(place));
    shade->color = Rgb(0x6f7aa8, 0.62f);
    AddIcon(shade->Owner(), "Padlock", {{0, -26}, Vec2(116)}, Sticker("🔒"));
    return shade->Owner();
}

/// A bubble beside the shop, on the side towards the middle of the map.
Ref<Image> AddTag(Ref<Object> shop, std::string name, const MapPlace& place) {
    // A shop left of the middle gets its bubble on the right: the burger shop at x = -220 has it
    // at -220 + 280 = 60. The bubble is 250 wide, so it starts 155 from the shop's middle, 20
    // clear of its edge. An x of 0 counts as right.
    const bool isLeft = place.at.x < 0;
    return AddSideBubble(shop, std::move(name), {{isLeft ? 280 : -280, 16}, {250, 100}}, isLeft);
}

void AddEarningsTag(Map& map, Ref<Object> shop, const MapPlace& place) {
    const auto tag = AddTag(shop, "Earnings", place);
    const auto object = tag->Owner();
    AddIcon(object, "Coin", {{44, 0}, Vec2(56), Left}, CoinIcon());
    const auto pulse = object->Add<Scaler>();
    pulse->speed = 3;
    pulse->axis = Vec3(1);
    pulse->scaleAmount = 0.1f;
    object->SetActive(false);
    // One entry goes into each of the three lists, so that they stay in step with each other. The
    // tag is hidden and its amount empty until something fills them in.
    map.areasTitle.push_back(object);
    map.areasTitleBox.push_back(tag);
    map.areasIncomeText.push_back(AddLabel(object, "Amount", {{28, 0}, {148, 54}}, ""));
}

Ref<Object> AddHereTag(Ref<Object> shop, const MapPlace& place) {
    const auto tag = AddTag(shop, "YouAreHere", place)->Owner();
    AddLabel(tag, "Text", {{0, 0}, {210, 52}}, "📍在这里")->color = Red;
    tag->Add<Bob>()->reach = {12, 0};
    return tag;
}

void AddPlace(Ref<Map> map, Ref<Object> country, int index, const MapPlace& place) {
    // The object's name counts from 1 and the index from 0, so MapPlace1 reports a click on area
    // 0.
    const auto name = fmt::format("MapPlace{}", index + 1);
    const auto shop = AddIcon(country, name, {place.at, Vec2(ShopSide)}, ShopFrontSprite(place))->Owner();
    shop->Add<Button>()->onClick.Add(map, [map, index] { map->OnAreaClicked(index); });
    map->areasLock.push_back(AddLock(shop, place));
    const auto plate = AddPill(shop, "Name", {{0, -6}, {210, 62}, Bottom});
    AddCaption(plate, "Text", {{0, 0}, {180, 50}}, place.name);
    AddEarningsTag(*map, shop, place);
    map->areasYAH.push_back(AddHereTag(shop, place));
}

Ref<Object> MakeCard(RestaurantName restaurant, const MapPlace& place) {
    const auto panel =
        MakePanel(fmt::format("{}Card", restaurant), {820, 1100}, place.color, place.name, Sticker(place.dish));
    // The component sits on the root, while the things to see go on the card. It is given the
    // labels and the button it works with, and the labels start empty.
    const auto card = panel.root->Add<AreaReportPanel>();
    card->areaName = restaurant;
    AddShowpiece(panel.card, {{0, 190}, Vec2(380)}, ShopFrontSprite(place));

    const auto gems = AddPill(panel.card, "Gems", {{160, -180}, {170, 60}, TopLeft});
    AddIcon(gems, "Icon", {{8, 0}, Vec2(76), Left}, GemIcon());
    card->gemAmount = AddCaption(gems, "Amount", {{20, 0}, {104, 48}}, "");

    const auto row = AddIcon(panel.card, "Earnings", {{0, -170}, {700, 210}}, TileSprite(Sand))->Owner();
    AddLabel(row, "Title", {{200, 54}, {330, 50}, Left}, "💤 离线收益")->align = Text::Align::Left;
    AddIcon(row, "Coin", {{80, -28}, Vec2(92), Left}, CoinIcon());
    card->incomeText = AddCaption(row, "Amount", {{256, -28}, {240, 90}, Left}, "");
    card->incomeText->align = Text::Align::Left;
    card->collectButton = AddButton(row, "CollectButton", {{-166, 2}, {280, 130}, Right}, Blue, "领取", VideoIcon())
                              .OnClick(card, &AreaReportPanel::OnCollectClicked)
                              .button;

    AddButton(panel.card, "GoButton", {{0, 146}, {460, 150}, Bottom}, Green, "前往", Sticker("🚕"))
        .OnClick(card, &AreaReportPanel::OnGoButtonClicked);
    AddCloseButton(panel.card).OnClick(card, &AreaReportPanel::OnClose);

    // The map grows the card from this scale, so its backdrop reaches well beyond the screen.
    panel.root->SetLocalScale(0.9f);
    panel.root->Get<UIRect>()->Stretch(Vec2(-400));
    panel.root->SetActive(false);
    return panel.root;
}

}  // namespace

Ref<Object> MakeMapPanel() {
    // The frame is 52 wider and 140 higher than the country. With the country 38 below the middle,
    // that leaves 26 at either side, 108 at the top for the title and 32 at the bottom.
    const auto panel = MakePanel("MapPanel", MapSize + Vec2(52, 140), Blue, "餐厅地图", Sticker("🗺"));
    const auto map = panel.root->Add<Map>();
    // A picture this large is too slow to resample for every step of a pop.
    panel.card->Get<PopIn>()->SetEnabled(false);
    const auto country = AddIcon(panel.card, "Country", {{0, -38}, MapSize}, MapSprite())->Owner();
    // Moves the country from the end of the card's children to second place, before the other
    // parts that MakePanel put there.
    country->SetSiblingIndex(1);
    AddCloseButton(panel.card).OnClick(map, &Map::OnClose);

    for (const RestaurantName restaurant : AllRestaurants) {
        // The place is found by the restaurant's number, but the lists in Map grow in the order of
        // this loop. The two agree only while AllRestaurants runs upwards from 0 without gaps.
        const MapPlace& place = MapPlaces()[static_cast<size_t>(restaurant)];
        AddPlace(map, country, static_cast<int>(restaurant), place);
        // The cards hang on the panel's root and not on its card, so they are siblings of the
        // map's frame and still belong to the map panel.
        map->areasPopup.push_back(panel.root->Attach(MakeCard(restaurant, place)));
    }
    return panel.root;
}

}  // namespace content
