#pragma once

#include "core/Game.h"

namespace game {

/// Gilds a VIP table's build spot while VIP tables are switched on.
class VipTableBuilder final : public Component {
public:
    Ref<Image> builderBorder;
    Ref<Text> builderText;

private:
    void OnEnable() override;
};

}  // namespace game
