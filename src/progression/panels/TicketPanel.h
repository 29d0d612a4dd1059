#pragma once

#include "core/Game.h"

namespace game {

/// Shows a ticket reward, and adds none. A copy is made for each use: its template starts hidden and binds the button.
class TicketPanel final : public Component {
public:
    int ticketAmount = 1;
    Ref<Text> textTicketAmount;

    void OnCollectButtonClicked();

private:
    void OnEnable() override;
};

}  // namespace game
