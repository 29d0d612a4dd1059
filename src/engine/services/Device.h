#pragma once

#include <string>
#include <string_view>

#include "engine/services/Services.h"

namespace engine {

/// The machine and the deployment that the game runs in.
class Device : public Service {
public:
    /// An address, identifier or key of this deployment. Throws on a name that the host does not know.
    /// An empty address means that the service behind it is not to be asked.
    virtual std::string Setting(std::string_view name) const = 0;
    /// Stays the same across launches.
    virtual std::string UniqueIdentifier() const = 0;
    virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace engine
