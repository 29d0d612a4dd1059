/*
 * Scatters trash over a build spot, then counts the children five times a second and unlocks the
 * block's builder when none is left.
 */
#include "restaurant/building/PreBuilder.h"

#include "restaurant/building/Block.h"

namespace game {

namespace {
constexpr float CheckInterval = 0.2f;
}

void PreBuilder::GenerateTrash() {
    const Ref<Object> piece = Random::Pick(trashPrefabs)();
    // The random point is laid flat: its y becomes the local z.
    const Vec2 offset = Random::InsideUnitCircle() * range;
    piece->SetLocalPosition({offset.x, 0, offset.y});
    Owner()->Attach(piece);
}

void PreBuilder::OnStart() { Run(RevealWhenCleared()); }

Routine PreBuilder::RevealWhenCleared() {
    while (Owner()->ChildCount() > 0) co_await Seconds(CheckInterval);
    parentBlock->UnlockBuilder(true);
}

}  // namespace game
