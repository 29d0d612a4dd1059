#pragma once

#include <filesystem>
#include <vector>

#include "content/Content.h"
#include "progression/shop/ShopItem.h"

namespace content {

struct DailyGift {
    int coins = 0;
    int gems = 0;
};

/// What shop.json and rewards.json hold.
struct Catalogues {
    static constexpr size_t CalendarDays = 7;

    /// The skins, then the choice of no pet, then the pets.
    std::vector<ShopItem> shopItems;
    /// One for each day of the calendar.
    std::vector<DailyGift> dailyGifts;
};

/// Throws `SetupError` naming the file and entry at fault.
Catalogues LoadCatalogues(const std::filesystem::path& assetFolder);

}  // namespace content
