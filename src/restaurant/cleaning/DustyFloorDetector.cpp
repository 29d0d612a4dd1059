/*
 * Retargets a paint counter when its trigger enters dusty floor; on leaving, the last texture
 * stays set.
 */
#include "restaurant/cleaning/DustyFloorDetector.h"

#include "core/Tags.h"
#include "engine/paint/Paint.h"
#include "engine/physics/Collider.h"

namespace game {

void DustyFloorDetector::OnTriggerEnter(Ref<Collider> other) {
    if (other->HasTag(Tags::DustyFloor)) channelCounter->texture = other->Get<PaintableTexture>();
}

}  // namespace game
