#pragma once

#include "restaurant/service/RequestHandler.h"

namespace game {

/// The large order of the restaurant's main food that a VIP or the delivery customer places.
class VIPCustomerRequestHandler final : public RequestHandler {
private:
    int GetMinItemCount() const override { return 10; }
    int GetMaxItemCount() const override { return 20; }
    void InitItemTypes() override;
};

}  // namespace game
