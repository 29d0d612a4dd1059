#pragma once

#include <functional>
#include <string_view>

#include "engine/services/NativeBridge.h"

namespace host {

class Publisher;

/// Empty for a method that has nothing to do on a desktop.
using PublisherMethod = std::function<engine::BridgeValue(Publisher&, const engine::BridgeArguments&)>;

/// Throws when no method of that name takes those kinds of arguments.
const PublisherMethod& FindPublisherMethod(std::string_view name, const engine::BridgeArguments& arguments);

}  // namespace host
