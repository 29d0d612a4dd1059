/*
 * Builds a hidden place marker whose arrow hangs from a mount above it and bobs.
 */
#include "content/templates/Pointer.h"

#include "content/models/Items.h"
#include "core/MotionScripts.h"
#include "engine/ui/TargetMarker.h"

namespace content {

Ref<Object> AddPointer(Ref<Object> parent, std::string name, Vec3 at, float height) {
    const Ref<Object> pointer = parent->AddChild(std::move(name), at);
    pointer->SetActive(false);
    pointer->Add<TargetMarker>();
    const Ref<Object> mount = pointer->AddChild("Mount", AxisY * height);
    mount->SetRotation(NoRotation);
    // The bobbing sits on the model inside the mount, so the mount keeps `height` as the base of
    // the motion.
    const auto bob = mount->Attach(MakePointerModel())->Add<Yoyo>();
    bob->axis = AxisY;
    bob->MaxRange = 0.25f;
    bob->speed = 5;
    return pointer;
}

}  // namespace content
