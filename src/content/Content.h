#pragma once

#include "core/Game.h"
#include "engine/base/Color.h"

/// What a scene editor would hold: models, sounds, templates, screens and scenes.
namespace content {
using namespace engine;
using namespace game;

/// Each restaurant has its own palette, furniture, food and surroundings.
enum class Theme {
    Diner,    ///< A red and yellow roadside diner.
    Seaside,  ///< A blue and white deck.
    Piazza,   ///< Brick and green.
    Garden,   ///< A wood and cream café.
};

}  // namespace content
