/*
 * Retries the whole path from each child when a step fails, and stops at the first match; null
 * means none, and `trans` itself must not be null.
 */
#include "platform/sdk/Sys.h"

namespace game::Orvo {

Ref<Object> Sys::FindChild(Ref<Object> trans, std::string_view goName) {
    Ref<Object> found = trans;
    for (const std::string& step : Split(goName, '/')) {
        if (found) found = found->FindChild(step);
    }
    for (int i = 0; !found && i < trans->ChildCount(); ++i) found = FindChild(trans->Child(i), goName);
    return found;
}

}  // namespace game::Orvo
