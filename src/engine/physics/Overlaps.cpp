/*
 * Finds which triggers touch which colliders and tells both sides about it. Place and Remove keep
 * the broadphase current, Detect compares its pairs with the contacts known so far, and Deliver
 * makes the calls and merges the new contacts into the staying ones. Contacts are ordered by the
 * serials of their two proxies, which makes the order of calls repeatable and the lookup a binary
 * search.
 */
#include "engine/physics/Overlaps.h"

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

/// A contact ends only this far from where it begins, so that resting on a boundary does not flicker.
constexpr float ExitGap = 0.02f;

bool CanTrigger(const void* first, const void* second) {
    const auto& a = *static_cast<const ColliderProxy*>(first);
    const auto& b = *static_cast<const ColliderProxy*>(second);
    return (a.isTrigger || b.isTrigger) && a.object != b.object;
}

}  // namespace

Overlaps::Overlaps() : broadphase(&CanTrigger) {}

void Overlaps::Place(ColliderProxy& proxy) {
    // A collider without a shape leaves the broadphase, and gets a new handle once it has one
    // again.
    if (!proxy.shape) return Remove(proxy);
    const btVector3 min = ToBullet(proxy.bounds.min);
    const btVector3 max = ToBullet(proxy.bounds.max);
    if (proxy.overlapHandle) return broadphase.setAabb(proxy.overlapHandle, min, max, nullptr);
    proxy.overlapHandle =
        broadphase.createProxy(min, max, proxy.shape->getShapeType(), &proxy, static_cast<int>(proxy.collider->layer),
                               static_cast<int>(proxy.collider->meets), nullptr);
}

void Overlaps::Remove(ColliderProxy& proxy) {
    // Clearing the handle in the same step makes a second call harmless.
    if (proxy.overlapHandle) broadphase.destroyProxy(std::exchange(proxy.overlapHandle, nullptr), nullptr);
}

void Overlaps::Detect() {
    for (const btBroadphasePair& pair : broadphase.Pairs()) {
        auto* older = static_cast<ColliderProxy*>(pair.m_pProxy0->m_clientObject);
        auto* newer = static_cast<ColliderProxy*>(pair.m_pProxy1->m_clientObject);
        if (!older->moved && !newer->moved) continue;
        // Puts the lower serial first, so that a pair has one key whichever way round the
        // broadphase lists it.
        if (older->serial > newer->serial) std::swap(older, newer);
        // Known contacts are judged below with the wider gap. At a gap of 0.01 a known one stays,
        // while a new one does not begin.
        if (std::ranges::binary_search(staying, std::pair(older->serial, newer->serial), {}, &Contact::Key)) continue;
        if (older->IsWithin(0, *newer)) entering.push_back({older->shared_from_this(), newer->shared_from_this()});
    }
    std::ranges::sort(entering, {}, &Contact::Key);

    std::erase_if(staying, [this](const Contact& contact) {
        // Once either side is disabled the contact is dropped without an exit call.
        if (!contact.IsLive()) return true;
        const bool moved = contact.older->moved || contact.newer->moved;
        if (!moved || contact.older->IsWithin(ExitGap, *contact.newer)) return false;
        leaving.push_back(contact);
        return true;
    });
}

void Overlaps::Deliver() {
    for (const Contact& contact : leaving) contact.Tell(World::Contact::Exit);
    for (const Contact& contact : entering) {
        // Ahead of the check that both are still enabled, which a start hook may change.
        World::RunStarts();
        // New contacts join the staying ones only after the loops, so their first stay call comes
        // in the next step.
        contact.Tell(World::Contact::Enter);
    }
    for (const Contact& contact : staying) contact.Tell(World::Contact::Stay);

    const auto joined = staying.insert(staying.end(), std::make_move_iterator(entering.begin()),
                                       std::make_move_iterator(entering.end()));
    // Both halves are sorted already, so merging them restores the order that the binary search in
    // Detect relies on.
    std::ranges::inplace_merge(staying, joined, {}, &Contact::Key);
    entering.clear();
    leaving.clear();
}

void Overlaps::Contact::Tell(World::Contact kind) const {
    const auto tell = [&](const ColliderProxy& listener, const ColliderProxy& other) {
        // Asked again before each call, since the listener before may have disabled either
        // collider.
        if (IsLive()) World::Tell(listener.collider->Owner(), kind, other.collider);
        if (IsLive() && listener.collider->alsoTells) World::Tell(listener.collider->alsoTells, kind, other.collider);
    };
    // The trigger hears first.
    const ColliderProxy& first = older->isTrigger ? *older : *newer;
    const ColliderProxy& second = older->isTrigger ? *newer : *older;
    tell(first, second);
    tell(second, first);
}

}  // namespace engine
