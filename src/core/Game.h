#pragma once

// What every class of the game's rules stands on. Widgets, colliders and the like are only declared here: include their
// headers in the .cpp files that use them.

#include <string>
#include <vector>

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/time/Time.h"

namespace engine {
class Animator;
class AudioSource;
class BoxCollider;
class Button;
class Camera;
class Canvas;
class ChannelCounter;
class CharacterController;
class Collider;
class Image;
class InputField;
class Joystick;
class Light;
class MeshRenderer;
class NavAgent;
class PaintableTexture;
class PaintSphere;
class ParticleSystem;
class RigidBody;
class SphereCollider;
class TargetMarker;
class Text;
class UIRect;
}  // namespace engine

namespace game {
using namespace engine;
}
