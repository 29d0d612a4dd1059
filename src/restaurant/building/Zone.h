#pragma once

#include "core/Game.h"
#include "core/SavedValue.h"
#include "restaurant/building/IBlock.h"

namespace game {

/// Content that stays hidden until its build spot is paid. The spot is a child of this object, and is destroyed then.
class Zone final : public Component, public IBlock {
public:
    Ref<Object> builder;
    /// Its name is part of the saved key.
    Ref<Object> zone;

    bool IsUnlocked() const;
    void UnlockBuilding() override;
    std::function<void()> UnlockInSave() const override;

private:
    void OnCreate() override;

    SavedValue<bool> Flag() const;
};

}  // namespace game
