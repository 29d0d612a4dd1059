#include "restaurant/producers/ItemSource.h"

#include "core/GameManager.h"
#include "core/IfPresent.h"
#include "engine/ui/Widgets.h"
#include "player/Item.h"
#include "player/TakerGiver.h"

namespace game {

ServiceType ItemSource::ResturantItem() const { return takerGiver->serviceType; }

void ItemSource::ActiveTutorial(bool active) { SetShown(tutBox, active); }

bool ItemSource::HasRoom() const { return takerGiver->Owner()->ActiveInHierarchy() && takerGiver->HasCapacity(); }

// The checks come before `Instantiate`, so that no item is created for a container that is full,
// hidden or busy taking.
bool ItemSource::MakeItem() {
    if (!HasRoom() || takerGiver->IsTakingBusy()) return false;
    const Ref<Object> item = Instantiate(GameManager::Instance()->GetItemPrefab(ResturantItem()), Position());
    return takerGiver->Take(item->Get<Item>());
}

// Time counts only while there is room and starts again from 0 when there is none. If the
// container is busy when the interval is over, the counter is kept and the item is tried again on
// the next frame.
bool ItemSource::Work(float interval) {
    const bool hasRoom = HasRoom();
    generatorCounter = hasRoom ? generatorCounter + Time::Delta() : 0;
    const bool made = hasRoom && generatorCounter > interval && MakeItem();
    if (made) generatorCounter = 0;
    if (timeProgress) timeProgress->SetFill(interval > 0 ? generatorCounter / interval : 0);
    return made;
}

}  // namespace game
