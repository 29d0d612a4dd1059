/*
 * Passes each finished line, with its tag, to `CoreManager` while that exists.
 */
#include "platform/sdk/SdkLog.h"

#include "platform/sdk/CoreManager.h"

namespace game::Orvo {

void SdkLog::Write(std::string_view line) const {
    if (const auto core = CoreManager::Instance()) core->Log(tag, line);
}

}  // namespace game::Orvo
