#pragma once

#include <string_view>

#include "core/Game.h"

namespace game::TransformDeepChildExtension {

/// Breadth first, starting with the parent itself; empty when there is none.
Ref<Object> FindDeepChild(Ref<Object> parent, std::string_view name);

}  // namespace game::TransformDeepChildExtension
