#pragma once

#include "core/Game.h"

namespace game {

/// The floating label of a VIP's gems.
class GemIncomeEffect final : public Component {
public:
    Ref<Text> incomeText;

    void UpdateUI();

private:
    void OnStart() override { UpdateUI(); }
};

}  // namespace game
