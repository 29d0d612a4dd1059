#pragma once

#include "core/Instanced.h"
#include "engine/input/Input.h"

namespace game {

/// Reads the direction keys, for a player with `useKeyboard`.
class KeyboardMove final : public Instanced<KeyboardMove> {
public:
    /// The keys in x and z, and its own local height in y.
    Vec3 Vec{0};

private:
    void OnStart() override { ClaimInstance(); }
    void OnFrame() override { Vec = {Input::Axis("Horizontal"), Owner()->LocalPosition().y, Input::Axis("Vertical")}; }
};

}  // namespace game
