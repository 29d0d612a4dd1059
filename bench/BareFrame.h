#pragma once

#include <GLES3/gl3.h>

// What a drawn frame of the game costs at the least: OpenGL ES alone draws as many triangles at the same size and with
// the same samples, from one static mesh through one shader, and resolves them into a picture as the game's screen is.
namespace bare {

class Frame {
public:
    /// A wavy sheet of about that many small triangles over the whole picture, nearer at the bottom, as the floor is.
    /// A GL context must be current for the frame's whole life.
    Frame(int triangles, int width, int height);
    ~Frame();
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    /// Draws it and waits until it is done. Leaves no array, program or frame bound.
    void Draw() const;
    int Triangles() const { return triangles; }

private:
    int width;
    int height;
    int triangles = 0;
    GLuint program = 0;
    GLuint array = 0;
    GLuint buffers[2]{};
    GLuint frames[2]{};
    GLuint renderbuffers[2]{};
    GLuint picture = 0;
};

}  // namespace bare
