/*
 * Two components: one sets its object's rotation once at the start, the other moves its object
 * every frame.
 */
#include "player/CameraScripts.h"

#include "engine/render/Camera.h"
#include "engine/ui/Joystick.h"

namespace game {

void BuilderRotationFixer::OnStart() {
    // Read once, so later turns of the camera are not followed.
    const float roll = ToEuler(LookRotation(Camera::Main()->Owner()->Forward(), AxisZ)).z;
    Owner()->SetEuler({90, 0, roll});
}

void CameraUIMove2::OnFrame() {
    InputX = joystick->Horizontal();
    InputY = joystick->Vertical();
    Owner()->SetPosition(Position() + Owner()->Rotation() * Vec3(InputX, 0, InputY) * Time::Delta());
}

}  // namespace game
