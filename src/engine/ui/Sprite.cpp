/*
 * Makes sprites as handles on recipes. Emoji, paintings and models go through `Shared`, whose
 * table hands out one source per kind and name, so that equal sprites hold the same pointer.
 * Camera sprites bypass the table and get a new source on each call, so two of them made for one
 * camera compare unequal.
 */
#include "engine/ui/Sprite.h"

#include <map>

#include "engine/render/Camera.h"
#include "engine/ui/SpriteSource.h"

namespace engine {
namespace {

/// The first recipe of a kind and name stands for all later ones.
std::shared_ptr<const SpriteSource> Shared(const std::string& name, SpriteSource::Recipe recipe) {
    static std::map<std::pair<size_t, std::string>, std::shared_ptr<const SpriteSource>> known;
    // The kind is part of the key, so a painting and a model of the same name stay apart. A new
    // key starts out null and is filled below.
    auto& source = known[{recipe.index(), name}];
    if (!source) source = std::make_shared<SpriteSource>(SpriteSource{name, std::move(recipe)});
    return source;
}

}  // namespace

Sprite Sprite::Emoji(const std::string& glyph) { return Sprite(Shared(glyph, SpriteSource::Emoji{})); }

Sprite Sprite::Painted(const std::string& name, IVec2 size, std::function<void(Painter&)> paint, int border) {
    return Sprite(Shared(name, SpriteSource::Painting{glm::max(size, 1), std::move(paint), border}));
}

Sprite Sprite::OfModel(const std::string& name, Template model, ModelView view) {
    return Sprite(Shared(name, SpriteSource::Model{std::move(model), view}));
}

Sprite Sprite::FromCamera(Ref<Camera> camera) {
    return Sprite(std::make_shared<SpriteSource>(SpriteSource{camera->Owner()->name, camera}));
}

const std::string& Sprite::Name() const {
    // Static, because the caller gets a reference that must outlive this call.
    static const std::string none;
    return source ? source->name : none;
}

}  // namespace engine
