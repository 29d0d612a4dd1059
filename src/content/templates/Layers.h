#pragma once

#include "content/Content.h"
#include "engine/physics/Collider.h"

namespace content {

/// Who is what. A trigger of the room is on `Sensor` and names whom it wants to meet; those who move about meet
/// `Sensor` and so need not know the room.
namespace Layer {
inline constexpr Layers Ground = 1 << 0;
inline constexpr Layers Solid = 1 << 1;
inline constexpr Layers Sensor = 1 << 2;
inline constexpr Layers PlayerRoot = 1 << 3;  ///< The mover itself.
inline constexpr Layers BackStack = 1 << 4;   ///< Tagged "Player".
inline constexpr Layers FrontStack = 1 << 5;
inline constexpr Layers CoinMagnet = 1 << 6;
inline constexpr Layers Suction = 1 << 7;
inline constexpr Layers Litter = 1 << 8;
inline constexpr Layers Guest = 1 << 9;
inline constexpr Layers Courier = 1 << 10;
inline constexpr Layers Staff = 1 << 11;
inline constexpr Layers Visitor = 1 << 12;  ///< The investor.
inline constexpr Layers Robot = 1 << 13;
inline constexpr Layers Swimmer = 1 << 14;
}  // namespace Layer

/// How much narrower a pad's trigger is than its drawn square, so that the body drawn over its edge is felt a little
/// inside it.
inline constexpr float PadSensorInset = 0.4f;

/// A trigger standing on the floor, `size` in x and z and taller than a person.
Ref<BoxCollider> AddSensor(Ref<Object> object, Vec2 size, Layers meets, Vec3 offset = Vec3(0));
/// Stops the player, and paths lead round it, also while it is hidden.
Ref<BoxCollider> AddObstacle(Ref<Object> object, Vec2 size, Vec3 offset = Vec3(0));
/// The trigger by which the room's sensors notice somebody.
Ref<CapsuleCollider> AddPresence(Ref<Object> object, Layers layer, float radius = 0.3f);

}  // namespace content
