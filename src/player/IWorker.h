#pragma once

namespace game {

/// Somebody who washes tables.
class IWorker {
public:
    virtual ~IWorker() = default;

    /// Seconds for one table.
    virtual float GetWashingTime() const = 0;
};

}  // namespace game
