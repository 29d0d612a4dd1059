#pragma once

#include "content/Content.h"

namespace content {

/// One for each look. Only guests who may order extra food carry an order.
std::vector<Template> GuestTemplates(bool orderExtraFood);

}  // namespace content
