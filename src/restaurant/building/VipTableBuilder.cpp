/*
 * Colours the border and text of a build spot gold whenever it is enabled, and leaves them alone
 * when the setting is off.
 */
#include "restaurant/building/VipTableBuilder.h"

#include "engine/base/Color.h"
#include "engine/ui/Widgets.h"
#include "tuning/RemoteConfigManager.h"

namespace game {

void VipTableBuilder::OnEnable() {
    constexpr Color Gold{1, 0.89f, 0, 1};
    if (!RemoteConfigManager::Instance()->ActiveVIPTables()) return;
    if (builderBorder) builderBorder->color = Gold;
    if (builderText) builderText->color = Gold;
}

}  // namespace game
