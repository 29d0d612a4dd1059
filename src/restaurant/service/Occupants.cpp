/*
 * Keeps a list of distinct colliders, and each exit also drops the dead and disabled ones, so they
 * can't keep it filled.
 */
#include "restaurant/service/Occupants.h"

#include <algorithm>

#include "engine/physics/Collider.h"

namespace game {

void Occupants::Enter(Ref<Collider> collider) {
    if (std::ranges::count(inside, collider) == 0) inside.push_back(collider);
}

bool Occupants::Leave(Ref<Collider> collider) {
    std::erase_if(inside,
                  [&](Ref<Collider> other) { return !other || other == collider || !other->ActiveAndEnabled(); });
    return inside.empty();
}

}  // namespace game
