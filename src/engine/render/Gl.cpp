/*
 * Creates and frees OpenGL objects, sets up their state, and turns a failed compile or link into
 * an exception. Much of it acts on whatever is bound, so the order of calls matters and several
 * functions leave their object bound. A `Target` goes through `Begin`, then `Resolve`, then
 * `CopyToWindow` or `Read`, since its samples reach the picture only in `Resolve`. The calls need
 * a current context.
 */
#include "engine/render/Gl.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>

#include "engine/base/Error.h"

namespace engine::gl {
namespace {

// Shared by colour and depth, because a frame whose attachments differ in their sample count is
// incomplete.
constexpr GLsizei Samples = 4;

// Serves shaders and programs alike, as both log readers have the same signature. A longer log is
// cut to fit with its closing zero, and the line breaks go so that the message stays on one line.
[[noreturn]] void Refused(GLuint name, decltype(&glGetShaderInfoLog) readLog) {
    std::array<char, 512> log{};
    readLog(name, log.size(), nullptr, log.data());
    std::ranges::replace(log, '\n', ' ');
    throw SetupError(std::string("The graphics driver refused a shader; install one with OpenGL ES 3: ") + log.data());
}

void Compile(GLuint program, GLenum stage, const std::string& defines, const char* source) {
    const GLuint shader = glCreateShader(stage);
    // The version has to be the very first line, so the defines follow it. Nothing is put between
    // them and the source, so one of the two must bring the line break.
    const std::array parts{"#version 300 es\nprecision highp float;\n", defines.c_str(), source};
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // It lives on for as long as the program does.
    glDeleteShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) Refused(shader, glGetShaderInfoLog);
}

void AttachSamples(GLenum attachment, GLuint buffer, GLenum format, IVec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

Handle::Handle(Kind kind) : kind(kind) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
    }
}

Handle::~Handle() {
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::Program: glDeleteProgram(name); break;
    }
}

// When this throws, `handle` is already built, so its destructor still frees the program.
Program::Program(const char* vertexSource, const char* fragmentSource, const std::string& defines) {
    Compile(handle, GL_VERTEX_SHADER, defines, vertexSource);
    Compile(handle, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(handle);
    GLint linked = 0;
    glGetProgramiv(handle, GL_LINK_STATUS, &linked);
    if (!linked) Refused(handle, glGetProgramInfoLog);
}

// A name the linked program does not use has location -1, which OpenGL ignores, so variants made
// by `defines` may lack a uniform.
void Program::Set(const char* uniform, int value) const { glUniform1i(glGetUniformLocation(handle, uniform), value); }

void Program::Set(const char* uniform, Vec3 value) const {
    glUniform3fv(glGetUniformLocation(handle, uniform), 1, glm::value_ptr(value));
}

void Program::Set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(handle, uniform), 1, GL_FALSE, glm::value_ptr(value));
}

void SetAttributes(GLuint firstLocation, size_t stride, std::initializer_list<Attribute> attributes, GLuint divisor) {
    GLuint location = firstLocation;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        // Types other than floats are normalised, so a byte of 255 arrives as 1.0. The offset
        // counts from the start of the bound buffer, although it is passed as a pointer.
        glVertexAttribPointer(location, attribute.count, attribute.type, attribute.type != GL_FLOAT,
                              static_cast<GLsizei>(stride), reinterpret_cast<const void*>(attribute.offset));
        glVertexAttribDivisor(location++, divisor);
    }
}

Geometry::Geometry(size_t stride, std::initializer_list<Attribute> attributes) {
    // The vertex array must be bound first, as it records the attributes together with their
    // buffer. `Fill` can then replace the data without describing it again.
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    SetAttributes(0, stride, attributes);
}

void BindTexture(int unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void SetSampling(GLint wrap, GLint minFilter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

Target::Target(IVec2 size) : size(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, sampledFrame);
    AttachSamples(GL_COLOR_ATTACHMENT0, colorSamples, GL_RGBA8, size);
    AttachSamples(GL_DEPTH_ATTACHMENT, depthSamples, GL_DEPTH_COMPONENT24, size);

    BindTexture(0, picture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    SetSampling(GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, pictureFrame);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
}

void Target::Begin(Color background) {
    glBindFramebuffer(GL_FRAMEBUFFER, sampledFrame);
    glViewport(0, 0, size.x, size.y);
    // Clearing depth obeys the depth mask, which an earlier `Gpu::SetMode` may have left off.
    glDepthMask(GL_TRUE);
    const Color premultiplied = background.Shaded(background.a);
    glClearColor(premultiplied.r, premultiplied.g, premultiplied.b, premultiplied.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Target::Resolve() { Blit(sampledFrame, pictureFrame); }

void Target::CopyToWindow() const { Blit(pictureFrame, 0); }

Texture Target::Read() const {
    Texture copy(size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, pictureFrame);
    // Reads the resolved picture, because OpenGL ES cannot read pixels from a multisampled frame.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, copy.Pixels().data());
    return copy;
}

void Target::Blit(GLuint from, GLuint to) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // Samples can be resolved only between equal rectangles, so nothing is scaled here.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace engine::gl
