/*
 * Draws one generated, unchanging mesh with multisampling through OpenGL ES and resolves it into a
 * texture. The constructor links the program, builds the mesh on the CPU, uploads it once and
 * prepares two framebuffers: frames[0] holds the multisampled colour and depth, frames[1] wraps
 * the plain texture. Draw renders into the first and blits into the second, reusing those objects
 * each time.
 */
#include "BareFrame.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace bare {
namespace {

// Used for both colour and depth, because a framebuffer is complete only if its attachments have
// equal sample counts.
constexpr int Samples = 4;

// The version directive must come first in the source, so no line break may follow the opening
// parenthesis.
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

// Uploaded as it lies in memory. The position must stay first, since its attribute offset is given
// as 0; the others use offsetof.
struct Vertex {
    std::array<float, 3> position;
    std::array<float, 3> normal;
    std::array<uint8_t, 4> color;
};

// Picks columns and rows so that cells come out about square in pixels, two triangles to a cell.
// For 32500 triangles at 540 by 960, across is 95 and down is 16250 / 95 = 171, which gives 32490
// triangles. Both are at least 1, so even a count of 0 yields two triangles.
void BuildSheet(int triangles, int width, int height, std::vector<Vertex>& vertices, std::vector<uint32_t>& indices) {
    const int across = std::max(1, static_cast<int>(std::sqrt(triangles / 2.0 * width / height)));
    const int down = std::max(1, triangles / 2 / across);
    for (int y = 0; y <= down; ++y) {
        for (int x = 0; x <= across; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(across);
            const float v = static_cast<float>(y) / static_cast<float>(down);
            // Bends only the normals; the positions stay on one sloping plane. The shader
            // normalizes them.
            const float wave = std::sin(u * 40) * std::cos(v * 60);
            vertices.push_back({{u * 2 - 1, v * 2 - 1, v * 0.5f},
                                {wave * 0.5f, 1, 0.3f},
                                {static_cast<uint8_t>(150 + x % 100), static_cast<uint8_t>(120 + y % 120), 90, 255}});
        }
    }
    // A row has one vertex more than it has cells, hence across + 1.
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

// Attaches to whichever framebuffer is bound, so the caller binds it first.
void AttachSamples(GLuint renderbuffer, GLenum format, GLenum attachment, int width, int height) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace

Frame::Frame(int wanted, int width, int height) : width(width), height(height) {
    program = glCreateProgram();
    const GLuint stages[] = {Compile(GL_VERTEX_SHADER, VertexSource), Compile(GL_FRAGMENT_SHADER, FragmentSource)};
    for (const GLuint stage : stages) glAttachShader(program, stage);
    glLinkProgram(program);
    // The shaders stay alive while attached, so they go when the program is deleted.
    for (const GLuint stage : stages) glDeleteShader(stage);

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    BuildSheet(wanted, width, height, vertices, indices);
    // The count really built, which may differ from the one wanted; Draw derives its index count
    // from it.
    triangles = static_cast<int>(indices.size() / 3);
    glGenVertexArrays(1, &array);
    glBindVertexArray(array);
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    // The vertex array records this binding, so it must be bound here, and Draw needs to bind
    // nothing else for the indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    for (GLuint location = 0; location < 3; ++location) glEnableVertexAttribArray(location);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(0));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, normal)));
    // Normalized, so a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);

    glGenFramebuffers(2, frames);
    glGenRenderbuffers(2, renderbuffers);
    glBindFramebuffer(GL_FRAMEBUFFER, frames[0]);
    AttachSamples(renderbuffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0, width, height);
    AttachSamples(renderbuffers[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, width, height);
    glGenTextures(1, &picture);
    glBindTexture(GL_TEXTURE_2D, picture);
    // The same format as the multisampled colour, which a resolving blit requires.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, frames[1]);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Frame::~Frame() {
    glDeleteTextures(1, &picture);
    glDeleteRenderbuffers(2, renderbuffers);
    glDeleteFramebuffers(2, frames);
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &array);
    glDeleteProgram(program);
}

void Frame::Draw() const {
    glUseProgram(program);
    glBindVertexArray(array);
    glBindFramebuffer(GL_FRAMEBUFFER, frames[0]);
    glViewport(0, 0, width, height);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // The depth mask also governs glClear, so it must be on before the clear.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glClearColor(0.9f, 0.85f, 0.75f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDrawElements(GL_TRIANGLES, triangles * 3, GL_UNSIGNED_INT, nullptr);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frames[0]);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frames[1]);
    // Resolves the samples; the source and target rectangles must be identical for that.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Without this, a caller's timer could stop while the GPU is still working.
    glFinish();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindVertexArray(0);
    glUseProgram(0);
}

}  // namespace bare
