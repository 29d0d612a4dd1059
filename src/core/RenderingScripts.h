#pragma once

#include "core/Game.h"
#include "engine/render/MeshRenderer.h"

// Small scripts that play tricks on the renderer.
namespace game {

/// Opaque. It draws from a generator of the caller's, so that looks leave the rules' luck alone.
Color RandomColor(Generator& generator);

/// Makes the particles on its object move with the main camera.
class SetLocalSimulationSpace final : public Component {
private:
    void OnCreate() override;
};

/// Has the main camera draw a quad of a random colour before everything else.
class ColorQuadRenderer final : public Component {
public:
    Material material;
    /// Supplies the quad, and is moved to the screen's top left corner.
    Ref<MeshRenderer> meshFilter;

private:
    void OnStart() override;

    void CreateCommandBuffer(Ref<Camera> camera) const;
};

/// Uploads and draws one changing pixel in every frame, which keeps a driver from sitting on its memory.
class MemoryFix final : public Component {
private:
    void OnStart() override;
    void OnFrame() override { Draw1x1Pixel(); }

    void Draw1x1Pixel();

    Material material;
    TexturePtr dummyTexture;
    Generator colors;
};

/// Points others to a model's renderer.
class GetMeshRenderer final : public Component {
public:
    Ref<MeshRenderer> meshRenderer;
};

}  // namespace game
