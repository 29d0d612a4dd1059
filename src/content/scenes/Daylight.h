#pragma once

#include "content/Content.h"

namespace content {

/// The sun, and the manager that makes it set.
void AddDaylight(Ref<Object> parent);

}  // namespace content
