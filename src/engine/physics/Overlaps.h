#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/ColliderProxy.h"
#include "engine/scene/World.h"

namespace engine {

/// Knows which triggers touch what, and makes the trigger calls. Only pairs of which one has moved are measured.
class Overlaps {
public:
    Overlaps();

    /// After the collider's pose or shape has changed.
    void Place(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);

    /// Works out what began and ended since the last time.
    void Detect();
    /// Exits, enters, then stays. The listeners may change anything.
    void Deliver();

private:
    struct Contact {
        std::shared_ptr<ColliderProxy> older;
        std::shared_ptr<ColliderProxy> newer;

        std::pair<uint64_t, uint64_t> Key() const { return {older->serial, newer->serial}; }
        bool IsLive() const { return older->collider && newer->collider; }
        void Tell(World::Contact kind) const;
    };

    Broadphase broadphase;
    // Each in the order of its keys.
    std::vector<Contact> staying;
    std::vector<Contact> entering;
    std::vector<Contact> leaving;
};

}  // namespace engine
