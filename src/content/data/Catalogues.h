#pragma once

#include <filesystem>

#include "content/Content.h"
#include "progression/shop/ShopItem.h"

namespace content {

/// What shop.json and rewards.json hold.
struct Catalogues {
    std::vector<ShopItem> shopItems;
};

/// Throws `SetupError` naming the file and entry at fault.
Catalogues LoadCatalogues(const std::filesystem::path& assetFolder);

}  // namespace content
