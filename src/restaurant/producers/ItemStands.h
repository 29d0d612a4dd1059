#pragma once

#include "core/Game.h"

namespace game {

/// The row of stands under a container's items, of which one is shown for each level.
class ItemStands {
public:
    /// Takes the full scale from the first, shrinks them all, and grows the first `count`.
    void SetUp(const std::vector<Ref<Object>>& bases, int count);
    /// Leaves those that stand already as they are.
    void Grow(int count) const;

private:
    std::vector<Ref<Object>> stands;
    Vec3 originalScale{1};
};

}  // namespace game
