/*
 * Passes developer buttons on to the loader and the block manager. The area methods call
 * `LoadArea` directly, without the unlocked and playable checks that `AreaReportPanel` makes
 * first.
 */
#include "progression/panels/AllScenesPanel.h"

#include "core/Loader.h"
#include "restaurant/building/BlockManager.h"

namespace game {

void AllScenesPanel::Area1() { Loader::Instance()->LoadArea(RestaurantName::Restaurant1); }
void AllScenesPanel::Area2() { Loader::Instance()->LoadArea(RestaurantName::Restaurant2); }
void AllScenesPanel::Area3() { Loader::Instance()->LoadArea(RestaurantName::Restaurant3); }

void AllScenesPanel::OpenAllRelaxPos() {
    if (const auto blocks = BlockManager::Instance()) blocks->UnlockAllBlocks();
}

}  // namespace game
