/*
 * Ties particles to the main camera, gives that camera a coloured quad to draw, and redraws a
 * one-pixel texture each frame. The camera is looked up just once, on creation or start, so it
 * must exist by then.
 */
#include "core/RenderingScripts.h"

#include "engine/Application.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"

namespace game {

Color RandomColor(Generator& generator) { return {generator.Value(), generator.Value(), generator.Value(), 1}; }

void SetLocalSimulationSpace::OnCreate() { Get<ParticleSystem>()->simulationSpace = Camera::Main()->Owner(); }

void ColorQuadRenderer::OnStart() {
    const auto camera = Camera::Main();
    // The depth is the near plane's, as anything closer to the camera would be clipped.
    meshFilter->Owner()->SetPosition(camera->ScreenToWorld(Vec3(0, Screen::Height(), camera->nearClip)));
    CreateCommandBuffer(camera);
}

void ColorQuadRenderer::CreateCommandBuffer(Ref<Camera> camera) const {
    // The colour is picked once and stored in the command.
    const DrawCommand quad{meshFilter->mesh, material, RandomColor(Random::Shared())};
    camera->beforeOpaque.push_back({"ColorQuadCommandBuffer", {quad}});
}

void MemoryFix::OnStart() {
    material = Material::WithShader("Standard");
    dummyTexture = std::make_shared<Texture>(IVec2(1));
    material.texture = dummyTexture;
}

void MemoryFix::Draw1x1Pixel() {
    dummyTexture->SetPixel(0, 0, RandomColor(colors));
    // SetPixel changes the texture's own copy; Apply uploads it, so it must precede the draw.
    dummyTexture->Apply();
    DrawOnce({UnitQuad(), material});
}

}  // namespace game
