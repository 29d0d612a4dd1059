/*
 * Gives objects the colliders through which people and the room notice or block each other.
 * Sensors and obstacles share one box and differ in their layer, in whom they meet and in whether
 * they are triggers; a presence is the capsule that makes a person visible to sensors.
 */
#include "content/templates/Layers.h"

namespace content {
namespace {

constexpr float PersonHeight = 1.8f;
constexpr float BoxHeight = 2.4f;

Ref<BoxCollider> AddBox(Ref<Object> object, Vec2 size, Vec3 offset, Layers layer, Layers meets) {
    const auto box = object->Add<BoxCollider>();
    box->size = {size.x, BoxHeight, size.y};
    // Raised by half its height, the box stands on the floor and reaches from 0 to 2.4.
    box->center = offset + AxisY * (BoxHeight / 2);
    box->layer = layer;
    box->meets = meets;
    return box;
}

}  // namespace

Ref<BoxCollider> AddSensor(Ref<Object> object, Vec2 size, Layers meets, Vec3 offset) {
    const auto box = AddBox(object, size, offset, Layer::Sensor, meets);
    box->isTrigger = true;
    return box;
}

Ref<BoxCollider> AddObstacle(Ref<Object> object, Vec2 size, Vec3 offset) {
    const auto box = AddBox(object, size, offset, Layer::Solid, Layer::PlayerRoot);
    box->navRole = NavRole::Obstacle;
    return box;
}

Ref<CapsuleCollider> AddPresence(Ref<Object> object, Layers layer, float radius) {
    const auto capsule = object->Add<CapsuleCollider>();
    capsule->isTrigger = true;
    capsule->radius = radius;
    capsule->height = PersonHeight;
    capsule->center = AxisY * (PersonHeight / 2);
    capsule->layer = layer;
    capsule->meets = Layer::Sensor;
    return capsule;
}

}  // namespace content
