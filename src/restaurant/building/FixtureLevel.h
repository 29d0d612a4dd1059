#pragma once

#include "core/Game.h"

namespace game {

/// The saved level of a machine or a table. It reads within 1..maximum whatever was saved. Being a plain value, it can
/// still raise the level when an advertisement's reply comes after the scene has gone.
class FixtureLevel {
public:
    FixtureLevel(std::string savedKey, int highest);

    int Value() const;
    int Maximum() const { return maximum; }
    bool IsMaximum() const { return Value() == maximum; }
    /// Answers false, and saves nothing, at the maximum.
    bool Raise() const;
    void Set(int level) const;

private:
    std::string key;
    int maximum;
};

}  // namespace game
