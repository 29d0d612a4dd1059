#pragma once

#include <cstdint>

#include "core/UIHelper.h"

namespace game {

/// From a saved time stamp, which may be anything, until now. Negative when the clock was set back.
inline int64_t SecondsSince(int64_t timestamp) {
    return ToInt64(static_cast<double>(UIHelper::GetCurrentTimestamp()) - static_cast<double>(timestamp));
}

}  // namespace game
