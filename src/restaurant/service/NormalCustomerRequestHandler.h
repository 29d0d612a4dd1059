#pragma once

#include "restaurant/service/RequestHandler.h"

namespace game {

/// A queued customer's order of the restaurant's extra food: up to 4 items with the default tuning.
class NormalCustomerRequestHandler final : public RequestHandler {
private:
    int GetMinItemCount() const override { return 1; }
    int GetMaxItemCount() const override;
    void InitItemTypes() override;
};

}  // namespace game
