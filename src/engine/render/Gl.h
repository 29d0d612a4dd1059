#pragma once

#include <GLES3/gl3.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Texture.h"

// Owners of OpenGL's objects. Only the renderer's own files include this.
namespace engine::gl {

enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

class Handle {
public:
    explicit Handle(Kind kind);
    ~Handle();
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    operator GLuint() const { return name; }

private:
    Kind kind;
    GLuint name = 0;
};

class Program {
public:
    /// `defines` stands before both sources. Throws `SetupError` when the driver refuses them.
    Program(const char* vertexSource, const char* fragmentSource, const std::string& defines = "");

    void Use() const { glUseProgram(handle); }
    // Of the program in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    Handle handle{Kind::Program};
};

/// Floats, or bytes that stand for 0..1.
struct Attribute {
    GLint count;
    GLenum type;
    size_t offset;
};

/// Describes the bound array buffer to the bound vertex array, at consecutive locations.
void SetAttributes(GLuint firstLocation, size_t stride, std::initializer_list<Attribute> attributes,
                   GLuint divisor = 0);

template <class T>
void Upload(GLenum target, GLuint buffer, const std::vector<T>& data, GLenum usage = GL_STREAM_DRAW) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), usage);
}

/// Indexed triangles on the graphics card.
class Geometry {
public:
    Geometry(size_t stride, std::initializer_list<Attribute> attributes);

    void Bind() const { glBindVertexArray(array); }
    /// Leaves it bound.
    template <class V>
    void Fill(const std::vector<V>& vertices, const std::vector<uint32_t>& indices, GLenum usage = GL_STREAM_DRAW) {
        Bind();
        Upload(GL_ARRAY_BUFFER, vertexBuffer, vertices, usage);
        Upload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices, usage);
    }

private:
    Handle array{Kind::VertexArray};
    Handle vertexBuffer{Kind::Buffer};
    Handle indexBuffer{Kind::Buffer};
};

void BindTexture(int unit, GLuint texture);
/// Of the bound texture.
void SetSampling(GLint wrap, GLint minFilter = GL_LINEAR);

/// A picture to draw into, with smoothed edges.
class Target {
public:
    explicit Target(IVec2 size);

    IVec2 Size() const { return size; }
    GLuint Picture() const { return picture; }

    /// Clears it, and directs drawing to its multisampled side, which has depth.
    void Begin(Color background);
    /// Averages the samples into the picture, and directs further drawing there.
    void Resolve();
    /// Directs further drawing to the window too.
    void CopyToWindow() const;
    /// With the bottom row first.
    Texture Read() const;

private:
    void Blit(GLuint from, GLuint to) const;

    IVec2 size;
    Handle colorSamples{Kind::Renderbuffer};
    Handle depthSamples{Kind::Renderbuffer};
    Handle sampledFrame{Kind::Framebuffer};
    Handle picture{Kind::Texture};
    Handle pictureFrame{Kind::Framebuffer};
};

}  // namespace engine::gl
