#pragma once

#include <BulletCollision/BroadphaseCollision/btAxisSweep3.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <LinearMath/btTransform.h>

#include <span>

#include "engine/base/Error.h"
#include "engine/base/Math.h"

// What the physics' own source files share of Bullet.
namespace engine {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

/// Finds the pairs whose boxes overlap, whose layers meet, and whose owners pass a test. It sweeps and prunes, because
/// Bullet's tree balances itself by comparing addresses, and so its order of pairs differs from run to run.
class Broadphase final : public bt32BitAxisSweep3, private btOverlapFilterCallback {
public:
    using Test = bool (*)(const void* a, const void* b);

    explicit Broadphase(Test test)
        : bt32BitAxisSweep3(ToBullet(Vec3(-Extent)), ToBullet(Vec3(Extent)), Capacity, nullptr, true), test(test) {
        getOverlappingPairCache()->setOverlapFilterCallback(this);
    }

    std::span<const btBroadphasePair> Pairs() {
        const btBroadphasePairArray& pairs = getOverlappingPairCache()->getOverlappingPairArray();
        return {pairs.size() > 0 ? &pairs[0] : nullptr, static_cast<size_t>(pairs.size())};
    }

    /// Bullet does not check this itself.
    static void RequireRoom(size_t inUse) {
        if (inUse + 1 >= Capacity) throw Error("Too many colliders");
    }

private:
    static constexpr float Extent = 2000;
    static constexpr unsigned Capacity = 16384;

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return (a->m_collisionFilterGroup & b->m_collisionFilterMask) &&
               (b->m_collisionFilterGroup & a->m_collisionFilterMask) && test(a->m_clientObject, b->m_clientObject);
    }

    Test test;
};

}  // namespace engine
