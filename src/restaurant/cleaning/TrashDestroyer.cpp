/*
 * Destroys the object of each collider that enters, also during its own last two seconds.
 */
#include "restaurant/cleaning/TrashDestroyer.h"

#include "engine/physics/Collider.h"

namespace game {

void TrashDestroyer::OnTriggerEnter(Ref<Collider> other) {
    constexpr float LingerSeconds = 2;
    Destroy(other->Owner());
    Destroy(Owner(), LingerSeconds);
}

}  // namespace game
