#pragma once

#include "core/Game.h"

namespace game {

/// On the root of the panel that the very first launch shows. Its two buttons are bound to these methods.
class CharacterSelection final : public Component {
public:
    void OnBoyClicked();
    void OnGirlClicked();

private:
    void Close();
};

}  // namespace game
