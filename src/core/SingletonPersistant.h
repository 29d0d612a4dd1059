#pragma once

#include "core/Instanced.h"

namespace game {

/// The first one to be created outlives scenes; later copies destroy their objects.
template <class T>
class SingletonPersistant : public Instanced<T> {
protected:
    /// An override calls this first.
    void OnCreate() override { this->ClaimPersistentInstance(); }
};

}  // namespace game
