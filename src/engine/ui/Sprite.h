#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Object.h"

namespace engine {

class Camera;
class Painter;
struct SpriteSource;

/// How a model is framed in its picture.
struct ModelView {
    float yaw = 200;
    float pitch = 15;
    /// 1 fits the whole model.
    float zoom = 1;
    int pixels = 256;
};

/// A picture for images and particles. It is only a recipe until it is first drawn, so a run without a window never
/// pays for it. Sprites of one name are the same sprite, for the life of the process.
class Sprite {
public:
    Sprite() = default;

    /// A glyph of the colour emoji font, in UTF-8.
    static Sprite Emoji(const std::string& glyph);
    /// `border` pixels at each edge keep their size when an image stretches it (nine-slicing).
    static Sprite Painted(const std::string& name, IVec2 size, std::function<void(Painter&)> paint, int border = 0);
    /// The meshes of a dormant copy of the template, on a clear background.
    static Sprite OfModel(const std::string& name, Template model, ModelView view = {});
    /// What that camera sees, live.
    static Sprite FromCamera(Ref<Camera> camera);

    explicit operator bool() const { return source != nullptr; }
    bool operator==(const Sprite&) const = default;
    const std::string& Name() const;
    const SpriteSource* Source() const { return source.get(); }

private:
    explicit Sprite(std::shared_ptr<const SpriteSource> recipe) : source(std::move(recipe)) {}

    std::shared_ptr<const SpriteSource> source;
};

}  // namespace engine
