#pragma once

#include <memory>

#include "engine/ui/Sprite.h"
#include "progression/meta/BoosterType.h"
#include "progression/panels/GamePanel.h"

namespace game {

struct BoosterItem {
    BoosterType Type = BoosterType::None;
    std::string Title;
    std::string Description;
    Sprite Icon;
};

/// Sells a pickup's booster or free money for an advertisement. It starts hidden; the scene binds the watch button to
/// `OnActiveButtonClicked` and the close control to `CloseSelf`.
class BoosterPanel final : public GamePanel {
public:
    Ref<Text> title;
    Ref<Text> description;
    Ref<Text> activeTime;
    Ref<Image> icon;
    /// The duration badge, with `activeTime` under it.
    Ref<Image> icon2Min;
    /// On the close control's object.
    Ref<Image> closePanel;
    std::vector<BoosterItem> boosters;

    BoosterPanel();

    /// Fills the panel and queues it, unless it is waiting in the queue or open already.
    void Init(Ref<Object> boosterObject, BoosterType type, int freeMoneyValue);
    void OnActiveButtonClicked();
    void CloseSelf();
    void ActiveClosePanel();

private:
    /// Shared with the advertisement's reply, which may outlive the panel.
    struct Offer {
        Ref<Object> boosterObject;
        BoosterType boosterType = BoosterType::None;
        int freeMoneyValue = 0;
        bool paid = false;
    };

    static void Pay(Offer& offer);

    void OnShown() override;
    void Describe();

    std::shared_ptr<Offer> offer = std::make_shared<Offer>();
};

}  // namespace game
