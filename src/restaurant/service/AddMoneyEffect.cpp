/*
 * Lifts the object by 2 in 0.4 seconds, then shrinks it in 0.2.
 */
#include "restaurant/service/AddMoneyEffect.h"

#include "engine/tween/Tween.h"

namespace game {

void AddMoneyEffect::OnEnable() {
    Tween::Sequence(Owner())
        .Append(Tween::MoveY(Owner(), Position().y + 2, 0.4f))
        .Append(Tween::Scale(Owner(), 0, 0.2f));
}

}  // namespace game
