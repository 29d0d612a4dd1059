// The least that a drawn frame of the game can cost, at the size and with the samples of the busy restaurant. The
// game's frames must not cost more than one and a half times the bare libraries', their slowest frames included.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "BareFrame.h"

namespace bare {
namespace {

constexpr int Width = 540;
constexpr int Height = 960;
/// About as many as the busy restaurant draws in a frame, on average.
constexpr int Triangles = 32500;

void DrawingInTheLibrariesAlone(benchmark::State& state) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return state.SkipWithError(SDL_GetError());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        state.SkipWithError(SDL_GetError());
    } else {
        std::vector<double> times;
        {
            const Frame frame(Triangles, Width, Height);
            for ([[maybe_unused]] auto iteration : state) {
                const auto start = std::chrono::steady_clock::now();
                frame.Draw();
                times.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            }
            state.counters["triangles"] = frame.Triangles();
        }
        std::ranges::sort(times);
        state.counters["p99Ms"] = times[times.size() * 99 / 100];
        SDL_GL_DeleteContext(context);
    }
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(DrawingInTheLibrariesAlone)->Iterations(3600)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bare
