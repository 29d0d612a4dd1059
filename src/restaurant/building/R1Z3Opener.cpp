/*
 * Reveals the spot of `zone3` on creation if its own block is built and the remote setting allows
 * more than two zones.
 */
#include "restaurant/building/R1Z3Opener.h"

#include "restaurant/building/Block.h"
#include "tuning/RemoteConfigManager.h"

namespace game {

void R1Z3Opener::OnCreate() {
    if (!zone3 || !Get<Block>()->IsBuildingUnlocked() || RemoteConfigManager::Instance()->Rest1HasOnly2Zones()) return;
    if (!zone3->IsBuilderUnlocked()) zone3->UnlockBuilder(true);
}

}  // namespace game
