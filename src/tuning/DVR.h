#pragma once

#include <string>

namespace game {

/// The registry of tuning keys. Each property is the live entry in the remote-configuration client, created with its
/// default on the first read. The game reads them through `RemoteConfigManager`.
class DVR {
public:
    DVR() = delete;

#define TUNING_KEY(Type, key, Property, fallback, range) static const Type& Property();
#define TUNING_VALUE(Type, key, Property, Facade, fallback, range) TUNING_KEY(Type, key, Property, fallback, range)
#include "tuning/TuningKeys.def"

    /// The built-in values, under the same names.
    struct Defaults {
#define TUNING_KEY(Type, key, Property, fallback, range) static constexpr auto Property = fallback;
#define TUNING_VALUE(Type, key, Property, Facade, fallback, range) TUNING_KEY(Type, key, Property, fallback, range)
#include "tuning/TuningKeys.def"
    };
};

}  // namespace game
