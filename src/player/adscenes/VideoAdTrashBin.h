#pragma once

#include "core/Game.h"
#include "player/ITaker.h"
#include "restaurant/service/Occupants.h"

namespace game {

/// The bin of the bag snake, which always has room. Any collider in its trigger opens the lid.
class VideoAdTrashBin final : public Component, public ITaker {
public:
    Ref<Object> trashDestination;
    Ref<Object> trashBinLid;

    int GetCapacity() const override { return 1; }
    int GetCurrentStackCount() const override { return 0; }
    void Take(Ref<Object> trash, GiverType giver) override;

private:
    void OnCreate() override { curretAngle = trashBinLid->LocalEuler(); }
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;
    void TiltLid(float degrees);

    Occupants workers;
    Vec3 curretAngle{0};
};

}  // namespace game
