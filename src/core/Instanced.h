#pragma once

#include "core/Game.h"

namespace game {

/// A component that others reach through a static instance, which it claims itself, usually when it is created.
template <class T, class Base = Component>
class Instanced : public Base {
public:
    /// Empty until one has claimed it, and again once that one is destroyed.
    static Ref<T> Instance() { return instance; }

protected:
    using Base::Base;

    /// Answers whether this is the instance now; a live earlier one keeps its place.
    bool ClaimInstance() {
        if (!instance) instance = static_cast<T*>(this);
        return instance.OrNull() == this;
    }

    /// The same, and a later copy destroys its object.
    bool ClaimInstanceOrDestroy() {
        if (ClaimInstance()) return true;
        Destroy(this->Owner());
        return false;
    }

    /// The same, and the first one outlives scenes.
    bool ClaimPersistentInstance() {
        if (!ClaimInstanceOrDestroy()) return false;
        this->Owner()->MakePersistent();
        return true;
    }

private:
    static inline Ref<T> instance;
};

}  // namespace game
