/*
 * Idle motion for scenery, advanced every frame: swinging about a remembered rest pose, steady
 * turning, and driving along a street that wraps round.
 */
#include "content/models/scenery/Movements.h"

#include <cmath>

namespace content::scenery {

void Sway::OnCreate() {
    restPosition = Owner()->LocalPosition();
    restRotation = Owner()->LocalRotation();
}

void Sway::OnFrame() {
    // The rest position shifts the phase: objects whose x + z differ by 1 swing one radian apart.
    const auto swing = static_cast<float>(std::sin(2 * Pi * Time::Now() / seconds + restPosition.x + restPosition.z));
    Owner()->SetLocalPosition(restPosition + shift * swing);
    Owner()->SetLocalRotation(restRotation * FromEuler(tilt * swing));
}

void SetAfloat(Ref<Object> model) { model->Add<Sway>()->tilt = {0.8f, 2.5f, 3}; }

void Whirl::OnFrame() {
    constexpr float DegreesPerSecond = 25;
    Owner()->Rotate(AxisY, DegreesPerSecond * Time::Delta());
}

void Traffic::OnFrame() {
    constexpr float Speed = 6, StreetLength = 132;
    Vec3 at = Owner()->LocalPosition() - Owner()->LocalRotation() * AxisZ * (Speed * Time::Delta());
    // Wraps x into -66 to 66, so 67 becomes -65.
    at.x = std::remainder(at.x, StreetLength);
    Owner()->SetLocalPosition({at.x, 0, Owner()->LocalPosition().z});
}

}  // namespace content::scenery
