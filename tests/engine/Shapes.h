/*
 * Builders for test scenes that make a child object carrying one box collider, with its size and
 * navigation role already set.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace test {

inline engine::Ref<engine::BoxCollider> AddBox(engine::Ref<engine::Object> parent, engine::Vec3 at, engine::Vec3 size,
                                               engine::NavRole role = engine::NavRole::Obstacle) {
    const auto box = parent->AddChild("Box", at)->Add<engine::BoxCollider>();
    box->size = size;
    box->navRole = role;
    return box;
}

/// A square whose top is at y = 0.
inline engine::Ref<engine::BoxCollider> AddGround(engine::Ref<engine::Object> parent, float side, float x = 0) {
    // A height of 1 centred at -0.5 spans y from -1 to 0.
    return AddBox(parent, {x, -0.5f, 0}, {side, 1, side}, engine::NavRole::Ground);
}

}  // namespace test
