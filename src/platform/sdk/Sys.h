#pragma once

#include <string_view>

#include "core/Game.h"

namespace game::Orvo::Sys {

/// Follows `goName`, a name or a path with "/", from `trans`; failing that, from each child in turn, depth first.
Ref<Object> FindChild(Ref<Object> trans, std::string_view goName);

/// The nearest component above the object.
template <class T>
Ref<T> FindParent(Ref<Object> trans) {
    return trans->Parent() ? trans->Parent()->GetInParent<T>() : nullptr;
}

}  // namespace game::Orvo::Sys
