#pragma once

#include <functional>
#include <vector>

#include "content/screens/Kit.h"
#include "progression/shop/ShopItem.h"

// Pictures in which the player appears wear the skin that the player has chosen.
namespace content::ui {

/// A picture of the player in the skin given.
using Dressing = std::function<Sprite(const game::ShopItem& skin)>;

/// Redresses a picture of the player that its image shows, whoever put it there, whenever the skin changes. Pictures
/// are told by the one that stands for them: the one in the first skin.
class PlayerPictures final : public Component {
public:
    struct Look {
        Sprite standIn;
        Dressing dress;
    };
    std::vector<Look> looks;

private:
    void OnAfterFrame() override;

    /// The look that the image shows, and the skin it was dressed in.
    const Look* shown = nullptr;
    const game::ShopItem* wornBy = nullptr;
    Sprite dressed;
};

/// The player's face, for the upgrade panel's tab: in the first skin, or in that one.
Sprite PlayerPortrait();
Sprite PlayerPortrait(const game::ShopItem& skin);
/// Makes every picture of the player that the image may show follow the skin.
void DressAsPlayer(Ref<Image> image);

}  // namespace content::ui
