// What a drawn frame of the game costs at the least: SDL's offscreen context and OpenGL ES alone draw as many triangles
// at the same size and with the same samples, from one static mesh through one shader. The game's busy frame must not
// cost more than one and a half times this one, its slowest frames included.
#include <GLES3/gl3.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <vector>

namespace bare {
namespace {

constexpr int Width = 540;
constexpr int Height = 960;
constexpr int Samples = 4;
/// About as many as the busy restaurant draws in a frame, on average.
constexpr int Triangles = 32500;

constexpr const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
out vec3 shade;
void main() {
    gl_Position = vec4(position, 1.0);
    shade = color.rgb * (0.45 + 0.55 * max(dot(normalize(normal), vec3(0.3, 0.8, 0.5)), 0.0));
}
)";

constexpr const char* FragmentSource = R"(#version 300 es
precision mediump float;
in vec3 shade;
out vec4 result;
void main() { result = vec4(shade, 1.0); }
)";

struct Vertex {
    std::array<float, 3> position;
    std::array<float, 3> normal;
    std::array<uint8_t, 4> color;
};

/// A wavy sheet of small triangles over the whole picture, nearer at the bottom, as the floor is.
void BuildSheet(std::vector<Vertex>& vertices, std::vector<uint32_t>& indices) {
    const auto across = static_cast<int>(std::sqrt(Triangles / 2.0 * Width / Height));
    const int down = Triangles / 2 / across;
    for (int y = 0; y <= down; ++y) {
        for (int x = 0; x <= across; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(across);
            const float v = static_cast<float>(y) / static_cast<float>(down);
            const float wave = std::sin(u * 40) * std::cos(v * 60);
            vertices.push_back({{u * 2 - 1, v * 2 - 1, v * 0.5f},
                                {wave * 0.5f, 1, 0.3f},
                                {static_cast<uint8_t>(150 + x % 100), static_cast<uint8_t>(120 + y % 120), 90, 255}});
        }
    }
    const auto at = [across](int x, int y) { return static_cast<uint32_t>(y * (across + 1) + x); };
    for (int y = 0; y < down; ++y) {
        for (int x = 0; x < across; ++x) {
            for (const uint32_t corner :
                 {at(x, y), at(x + 1, y), at(x, y + 1), at(x + 1, y), at(x + 1, y + 1), at(x, y + 1)})
                indices.push_back(corner);
        }
    }
}

GLuint Compile(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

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
        const GLuint program = glCreateProgram();
        glAttachShader(program, Compile(GL_VERTEX_SHADER, VertexSource));
        glAttachShader(program, Compile(GL_FRAGMENT_SHADER, FragmentSource));
        glLinkProgram(program);
        glUseProgram(program);

        std::vector<Vertex> vertices;
        std::vector<uint32_t> indices;
        BuildSheet(vertices, indices);
        GLuint array = 0, buffers[2]{};
        glGenVertexArrays(1, &array);
        glBindVertexArray(array);
        glGenBuffers(2, buffers);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                     GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
        for (GLuint location = 0; location < 3; ++location) glEnableVertexAttribArray(location);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(0));
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, normal)));
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, color)));

        // Drawn with samples, then resolved into a picture, as the game's screen is.
        GLuint frames[2]{}, renderbuffers[2]{}, picture = 0;
        glGenFramebuffers(2, frames);
        glGenRenderbuffers(2, renderbuffers);
        glBindFramebuffer(GL_FRAMEBUFFER, frames[0]);
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[0]);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, GL_RGBA8, Width, Height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffers[0]);
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[1]);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, GL_DEPTH_COMPONENT24, Width, Height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, renderbuffers[1]);
        glGenTextures(1, &picture);
        glBindTexture(GL_TEXTURE_2D, picture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, Width, Height);
        glBindFramebuffer(GL_FRAMEBUFFER, frames[1]);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
        glEnable(GL_DEPTH_TEST);

        std::vector<double> times;
        for ([[maybe_unused]] auto iteration : state) {
            const auto start = std::chrono::steady_clock::now();
            glBindFramebuffer(GL_FRAMEBUFFER, frames[0]);
            glViewport(0, 0, Width, Height);
            glClearColor(0.9f, 0.85f, 0.75f, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, frames[0]);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frames[1]);
            glBlitFramebuffer(0, 0, Width, Height, 0, 0, Width, Height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            glFinish();
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        std::ranges::sort(times);
        state.counters["p99Ms"] = times[times.size() * 99 / 100];
        state.counters["triangles"] = static_cast<double>(indices.size() / 3);
        SDL_GL_DeleteContext(context);
    }
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(DrawingInTheLibrariesAlone)->Iterations(3600)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bare
