#pragma once

#include "core/Game.h"

namespace game {

/// Remembers how a vacuum stood at the start, to put it back so.
class VaccumObi final : public Component {
public:
    Ref<Object> vacuumObject;
    Ref<Object> vacuumHandle;

    void ResetPosition();

private:
    void OnStart() override;

    Vec3 objectPosition{0};
    Vec3 handlePosition{0};
};

}  // namespace game
