/*
 * Measures drawing a crowded, motionless scene and checks how many draw calls it takes. The scene
 * is assembled once at launch, then the renderer alone runs in the timed loop; the engine is not
 * stepped.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

constexpr int Objects = 2000;
// Each mesh gets 2000 / 20 = 100 copies; keep Objects a multiple of this, or the division drops
// the rest.
constexpr int Meshes = 20;
constexpr int MostDrawCalls = 60;

void AssembleCrowdedFloor(Ref<Object> root) {
    const Ref<Object> camera = root->AddChild("Camera", {0, 19, -18});
    camera->LookAt(Vec3(0));
    camera->Add<Camera>()->fieldOfView = 44;
    root->AddChild("Floor")->Add<MeshRenderer>(MeshBuilder().Plane({}, {80, 80}, Rgb(0xe8dcc0)).Build());

    Generator luck;
    for (int kind = 0; kind < Meshes; ++kind) {
        const Color color{luck.Value(), luck.Value(), luck.Value()};
        // The last argument runs from 4 to 10 and then repeats, so kinds 0 and 7 differ only in
        // colour.
        const MeshPtr mesh = MeshBuilder().Cone({{0, 0.15f, 0}}, 0.15f, 0.1f, 0.3f, color, 4 + kind % 7).Build();
        for (int copy = 0; copy < Objects / Meshes; ++copy) {
            root->AddChild("Thing", {luck.Range(-4.5f, 4.5f), 0, luck.Range(-9.0f, 15.0f)})->Add<MeshRenderer>(mesh);
        }
    }
}

void DrawTwoThousandObjects(benchmark::State& state) {
    const OffscreenContext context;
    Renderer renderer;
    const ManualClock clock;
    Engine engine(clock, {.screenSize = {540, 960}});
    engine.Launch({.scenes = {{0, {"Floor", AssembleCrowdedFloor}}}});

    // Drawn once beforehand, so that first-time work stays out of the measurement.
    RenderStats stats = renderer.Draw();
    for ([[maybe_unused]] auto iteration : state) stats = renderer.Draw();
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    // Judges the last frame drawn.
    if (stats.drawCalls > MostDrawCalls) state.SkipWithError("Too many draw calls");
}
BENCHMARK(DrawTwoThousandObjects)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace engine
