#pragma once

#include "core/Game.h"

namespace game {

/// Asks whether to leave the game, on channels that have no exit dialog of their own. It starts hidden.
class KestQuitGamePanel final : public Component {
public:
    // Bound in the scene.
    void OnBtnQuitGameClick();
    void OnBtnKeepGameClick() { ClosePanel(); }
    void ClosePanel();

private:
    void OnStart() override;
};

}  // namespace game
