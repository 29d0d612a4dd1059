#pragma once

#include "core/Instanced.h"

namespace game {

/// Schedules one reminder at every launch, if it is allowed to. It stands in the loader scene.
class UnifiedNotificationManager final : public Instanced<UnifiedNotificationManager> {
public:
    void CreateNotification();

private:
    void OnCreate() override { ClaimPersistentInstance(); }
    void OnStart() override;

    Routine RemindWhenPermitted();
};

}  // namespace game
