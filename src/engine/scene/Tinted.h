#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// A component that is drawn in a colour, which tweens can change: images, texts, meshes, lights.
class Tinted : public Component {
public:
    Color color = White;
};

}  // namespace engine
