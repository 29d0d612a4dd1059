/*
 * Makes each bag handed over jump into the bin and destroys it on landing, while the lid follows
 * the trigger.
 */
#include "player/adscenes/VideoAdTrashBin.h"

#include "engine/tween/Tween.h"

namespace game {
namespace {

constexpr float JumpHeight = 6;
constexpr float JumpSeconds = 0.6f;
constexpr float OpenAngle = -80;
constexpr float LidSeconds = 0.2f;

}  // namespace

void VideoAdTrashBin::Take(Ref<Object> trash, GiverType /*giver*/) {
    // This also takes a riding bag off the vacuum.
    trash->SetParent(Owner());
    Tween::Jump(trash, trashDestination->Position(), JumpHeight, 1, JumpSeconds).OnComplete([trash] {
        Destroy(trash);
    });
}

void VideoAdTrashBin::OnTriggerEnter(Ref<Collider> other) {
    workers.Enter(other);
    TiltLid(OpenAngle);
}

void VideoAdTrashBin::OnTriggerExit(Ref<Collider> other) {
    if (workers.Leave(other)) TiltLid(0);
}

void VideoAdTrashBin::TiltLid(float degrees) {
    // The tilt is absolute around x, so repeated entries don't add up.
    Tween::LocalRotate(trashBinLid, FromEuler({degrees, curretAngle.y, curretAngle.z}), LidSeconds);
}

}  // namespace game
