#pragma once

#include "core/Game.h"

namespace game {

struct Quest;

/// One line of the quest panel, which binds `claimButton`.
class UIQuestRow final : public Component {
public:
    Ref<Text> title;
    Ref<Text> rewardAmount;
    /// Takes the button's place once the gems are paid.
    Ref<Text> completed;
    Ref<Button> claimButton;
    Ref<Image> progressImage;
    Ref<Text> progressText;

    void Draw(const Quest& quest) const;
};

}  // namespace game
