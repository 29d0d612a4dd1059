#include "restaurant/service/TaxiStationCollider.h"

#include "core/Tags.h"
#include "core/UIManager.h"
#include "engine/physics/Collider.h"
#include "restaurant/building/Map.h"

namespace game {

void TaxiStationCollider::OnTriggerEnter(Ref<Collider> other) {
    if (other->HasTag(Tags::Player)) UIManager::Instance()->OpenMap(true);
}

void TaxiStationCollider::OnTriggerExit(Ref<Collider> other) {
    if (!other->HasTag(Tags::Player)) return;
    // The open map holds the player, and only its own closing lets go.
    const Ref<Object> panel = UIManager::Instance()->taxiPanel;
    if (const Ref<Map> map = panel && panel->ActiveSelf() ? panel->Get<Map>() : nullptr) map->OnClose();
    UIManager::Instance()->OpenMap(false);
}

}  // namespace game
