/*
 * Reads the shop's items and the calendar's gifts from their two files, checking them on the way.
 * ReadShop passes over the skins and then the pets, and ReadItem appends each to one list, which
 * Holds searches both to refuse a version used twice and to confirm that the needed skins exist. A
 * broken rule is reported through Fail on the entry it concerns.
 */
#include "content/data/Catalogues.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/data/DataEntry.h"
#include "content/models/People.h"
#include "content/screens/Kit.h"
#include "content/templates/Pets.h"

namespace content {

namespace {

/// How a locked item tells where it is to be had.
constexpr struct {
    const char* glyph;
    const char* name;
} Restaurants[] = {{"🍔", "汉堡店"}, {"🦐", "海鲜店"}, {"🍕", "披萨店"}, {"☕", "咖啡店"}};

/// The game itself asks for these: the two characters of the first launch, and the skin offers.
constexpr VersionName NeededSkins[] = {VersionName::None,     VersionName::Version1, VersionName::Version2,
                                       VersionName::Version4, VersionName::Version6, VersionName::Version8};

bool Holds(const std::vector<ShopItem>& items, ShopItemType type, VersionName version) {
    return std::ranges::any_of(items,
                               [&](const ShopItem& item) { return item.type == type && item.version == version; });
}

void ReadTerms(const DataEntry& entry, ShopItem& item) {
    using enum ActiveMethod;
    constexpr ActiveMethod Methods[] = {DefaultActive, Event, Coin, Ad};
    constexpr int MostAdvertisements = 99;
    // The position of the word picks the method, so both lists must keep the same order: "coins"
    // stands third and gives Coin, also third.
    item.activeMethod = Methods[entry["method"].OneOf<size_t>({"default", "event", "coins", "advertisements"})];
    if (item.activeMethod == Coin) item.price = entry["price"].Within(1, INT32_MAX);
    if (entry.Has("advertisements")) item.requiredAd = entry["advertisements"].Within(1, MostAdvertisements);

    // The file counts restaurants from 1, the table from 0: restaurant 3 gives index 2, the pizza
    // shop. An entry that names none gets the first.
    const int index = entry.Has("restaurant") ? entry["restaurant"].Within(1, std::ssize(Restaurants)) - 1 : 0;
    item.unlockRestaurant = static_cast<RestaurantName>(index);
    item.icon = ui::Sticker(Restaurants[index].glyph);
    // Advertisements earn an item wherever the player is.
    if (item.activeMethod != Ad) {
        // Restaurant 2 gives "🔒 🦐 海鲜店解锁", which says that the item is unlocked at the seafood
        // shop.
        item.description = fmt::format("🔒 {} {}解锁", Restaurants[index].glyph, Restaurants[index].name);
    }
}

float ReadMultiplier(const DataEntry& entry, const std::string& key) {
    constexpr float Largest = 3;
    const float multiplier = entry.Get(key, 1.f);
    // A missing key reads as 1 and passes, so Fail is only reached for a key that is there to be
    // named.
    if (multiplier < 1 || multiplier > Largest) entry[key].Fail(fmt::format("must be from 1 to {}", Largest));
    return multiplier;
}

void ReadBonuses(const DataEntry& entry, ShopItem& skin) {
    constexpr int MostCapacity = 20;
    skin.speedMultiplier = ReadMultiplier(entry, "speed");
    skin.profitMultiplier = ReadMultiplier(entry, "income");
    // Without the key, stackCount keeps the default it has in ShopItem.
    if (entry.Has("capacity")) skin.stackCount = entry["capacity"].Within(0, MostCapacity);
}

void ReadItem(const DataEntry& entry, ShopItemType type, std::vector<ShopItem>& items) {
    const bool isSkin = type == ShopItemType::Skin;
    const auto name = entry["name"].As<std::string>();
    const Template model = isSkin ? SkinModel(name) : PetModel(name);
    if (!model) entry.Fail("there is no model of that name");

    ShopItem item;
    item.type = type;
    item.version = static_cast<VersionName>(entry["version"].Within(0, static_cast<int>(VersionName::Version50)));
    // Compared with the items read so far and within one type, so a skin and a pet may share a
    // version.
    if (Holds(items, type, item.version)) entry.Fail("its version is taken");
    // A skin's prefab is the model itself. A pet's model serves only for the check above and the
    // picture below, and its prefab comes from PetTemplate.
    item.prefab = isSkin ? model : PetTemplate(name);
    item.image = Sprite::OfModel("Shop/" + name, model, {.yaw = isSkin ? 200.f : 215.f, .pitch = 10, .pixels = 512});
    ReadTerms(entry, item);
    if (isSkin) ReadBonuses(entry, item);
    items.push_back(std::move(item));
}

// Its version stays at ShopItem's default. As it is in the list before the pets are read, a pet
// entry with that same version is refused as taken.
ShopItem NoPet() {
    ShopItem item;
    item.type = ShopItemType::Pet;
    item.image = ui::Sticker("🚫");
    return item;
}

void ReadShop(const DataEntry& root, std::vector<ShopItem>& items) {
    root.ForEach("skins", [&](const DataEntry& entry) { ReadItem(entry, ShopItemType::Skin, items); });
    items.push_back(NoPet());
    root.ForEach("pets", [&](const DataEntry& entry) { ReadItem(entry, ShopItemType::Pet, items); });
    // Has to wait until the skins are read; the first version not found is the one reported.
    for (const VersionName version : NeededSkins) {
        if (Holds(items, ShopItemType::Skin, version)) continue;
        root.Fail(fmt::format("skins: there must be one of version {}", static_cast<int>(version)));
    }
}

void ReadCalendar(const DataEntry& root, std::vector<DailyGift>& gifts) {
    root.ForEach("days", [&](const DataEntry& day) {
        // A key left out counts as 0, so a day with coins alone simply omits its gems; a key that
        // is given must lie between 1 and INT32_MAX.
        const auto amount = [&](const char* key) { return day.Has(key) ? day[key].Within(1, INT32_MAX) : 0; };
        const DailyGift gift{amount("coins"), amount("gems")};
        if (gift.coins == 0 && gift.gems == 0) day.Fail("gives neither coins nor gems");
        gifts.push_back(gift);
    });
    // Counted after all days are read, so a list of eight fails just as one of six does.
    if (gifts.size() != Catalogues::CalendarDays) {
        root.Fail(fmt::format("days: there must be {}", Catalogues::CalendarDays));
    }
}

}  // namespace

Catalogues LoadCatalogues(const std::filesystem::path& assetFolder) {
    Catalogues all;
    DataEntry::ReadFile(assetFolder / "shop.json", [&](const DataEntry& root) { ReadShop(root, all.shopItems); });
    DataEntry::ReadFile(assetFolder / "rewards.json",
                        [&](const DataEntry& root) { ReadCalendar(root, all.dailyGifts); });
    return all;
}

}  // namespace content
