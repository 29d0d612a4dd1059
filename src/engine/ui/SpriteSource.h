#pragma once

#include <variant>

#include "engine/ui/Sprite.h"

namespace engine {

/// The recipe behind a `Sprite`.
struct SpriteSource {
    /// The sprite's name is the glyph.
    struct Emoji {};
    struct Painting {
        IVec2 size{0};
        std::function<void(Painter&)> paint;
        int border = 0;
    };
    struct Model {
        Template model;
        ModelView view;
    };
    using Recipe = std::variant<Emoji, Painting, Model, Ref<Camera>>;

    std::string name;
    Recipe recipe;
};

}  // namespace engine
