/*
 * Drops a number of randomly picked and turned pieces over an area at start. The flag set last
 * switches PiecesLeft from the planned number to the children that remain.
 */
#include "restaurant/cleaning/TrashBuilder.h"

#include "engine/render/MeshRenderer.h"

namespace game {

void TrashBuilder::OnStart() {
    constexpr float DropHeight = 0.1f;
    const Vec3 size = spawnArea->WorldBounds().Size();
    // Half the side less the margins: 10 long with a margin of 0.01 gives (10 - 0.2) * 0.5 = 4.9
    // to either side.
    const Vec3 reach = (size - 2.0f * size * marginFactor) * 0.5f;
    const Vec3 middle = spawnArea->Position();
    for (int i = 0; i < trashCount; ++i) {
        const Ref<Object> piece = Random::Pick(trashes)();
        const Vec3 offset{Random::Range(-reach.x, reach.x), DropHeight, Random::Range(-reach.z, reach.z)};
        piece->SetLocalPosition(Owner()->ToLocal(middle + offset));
        piece->SetLocalRotation(Random::Rotation());
        piece->SetLocalScale(trashScale);
        Owner()->Attach(piece);
    }
    scattered = true;
}

}  // namespace game
