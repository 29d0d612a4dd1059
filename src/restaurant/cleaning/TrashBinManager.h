#pragma once

#include "core/Game.h"
#include "engine/tween/Tween.h"
#include "player/GiverType.h"
#include "player/ITrashTaker.h"
#include "restaurant/service/Occupants.h"

namespace game {

class Trash;

/// A bin, which takes any amount and pays nothing: the giver pays itself.
///
/// Its object is tagged "TrashBin", and carries the trigger and a `Station`, whose assistant destination lies
/// inside that trigger. It is shown only once the bin is built. Any collider opens the lid.
class TrashBinManager final : public Component, public ITrashTaker {
public:
    Ref<Object> trashDestination;
    /// Optional. Opens to a local x angle of -85 degrees, and is closed at 0.
    Ref<Object> trashBinLid;

    /// The bins of the loaded scene that have started.
    static const std::vector<Ref<TrashBinManager>>& AllTrashBins() { return *allTrashBins; }

    int GetCapacity() const override { return 1; }
    int GetCurrentStackCount() const override { return 0; }
    void TakeTrash(Ref<Trash> trash, GiverType giver) override;
    void TakeAndDestroy(Ref<Object> obj);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;
    void OnDestroy() override;

    Tween Swallow(Ref<Object> obj);
    void TiltLid(float degrees);

    static inline Global<std::vector<Ref<TrashBinManager>>> allTrashBins;
    Occupants workers;
    Vec3 curretAngle{0};
};

}  // namespace game
