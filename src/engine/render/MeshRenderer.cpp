/*
 * Keeps two global lists to draw from: the enabled renderers, which enter and leave by themselves,
 * and single commands, which gather until BeginRenderFrame clears them.
 */
#include "engine/render/MeshRenderer.h"

#include <string>

#include "engine/base/Error.h"
#include "engine/base/Global.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

Global<std::vector<MeshRenderer*>> shown;
Global<std::vector<DrawCommand>> drawnOnce;

}  // namespace

Material Material::WithShader(std::string_view name) {
    if (name != "Standard" && name != "Unlit") throw Error("No shader is named " + std::string(name));
    Material material;
    material.lit = name == "Standard";
    return material;
}

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->bounds : Bounds{}).Transformed(Owner()->WorldMatrix());
}

const std::vector<MeshRenderer*>& MeshRenderer::Shown() { return *shown; }

void MeshRenderer::OnEnable() {
    placeAmongShown = shown->size();
    shown->push_back(this);
}

// Leaves in constant time by moving the last entry into its own place, which is why the list has
// no fixed order. If it is the last itself, the move changes nothing and the entry is popped.
void MeshRenderer::OnDisable() {
    MeshRenderer* last = shown->back();
    last->placeAmongShown = placeAmongShown;
    (*shown)[placeAmongShown] = last;
    shown->pop_back();
}

void DrawOnce(DrawCommand command) { drawnOnce->push_back(std::move(command)); }

const std::vector<DrawCommand>& DrawnOnce() { return *drawnOnce; }

void BeginRenderFrame() { drawnOnce->clear(); }

}  // namespace engine
