#pragma once

#include <vector>

namespace game {

/// A producer that an upgrade module can raise.
class IProducer {
public:
    virtual ~IProducer() = default;
    /// Saved; within 1..`MaxUpgradeLevel`.
    virtual int Level() const = 0;
    virtual void SetLevel(int level) = 0;
    /// Does nothing at the maximum.
    virtual void UpgradeLevel() = 0;
    /// Entry i leads from level i + 1 to the next.
    virtual std::vector<int> LevelCosts() const = 0;
    virtual int MaxUpgradeLevel() const = 0;
};

}  // namespace game
