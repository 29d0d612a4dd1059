#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/render/FaceIndex.h"
#include "engine/render/Gpu.h"
#include "engine/render/Surface.h"
#include "engine/render/View.h"

namespace engine {

class ShadowMap;

/// Draws meshes in few calls. A solid mesh of which very many copies are in view is instanced. Of all the others, the
/// triangles that face the viewer are merged into one stream each frame, which is cut only where the material changes.
class MeshPass {
public:
    MeshPass(Gpu& gpu, WeakCache<Mesh, FaceIndex>& faces);

    /// `backdrop` lies behind everything else. Without `shadows` the sun reaches everywhere.
    void Draw(const View& view, std::span<const Surface> surfaces, const ShadowMap* shadows = nullptr,
              std::span<const Surface> backdrop = {});

private:
    using Surfaces = std::vector<const Surface*>;

    /// A stretch of the stream that one call draws.
    struct Run {
        const Surface* first;
        Gpu::Depth depth;
        size_t firstIndex;
        size_t endIndex;
    };
    struct Instance {
        glm::mat4x3 matrix;
        Color tint;
    };
    struct Resident : gl::Geometry {
        explicit Resident(const Mesh& mesh);
    };

    void Sort(const View& view, std::span<const Surface> surfaces);
    void PickInstanced();
    void Stream(const View& view, const Surface& surface, Gpu::Depth depth);
    void DrawRuns(const View& view, const ShadowMap* shadows, std::span<const Run> some);
    void DrawFine(const View& view, const ShadowMap* shadows, size_t firstIndex);
    void DrawInstanced(const View& view, const ShadowMap* shadows);
    /// Compiles each combination of options when it is first needed.
    const gl::Program& UseProgram(unsigned options, const View& view, const ShadowMap* shadows);

    Gpu& gpu;
    WeakCache<Mesh, FaceIndex>& faces;
    WeakCache<Mesh, Resident> residents;
    std::map<unsigned, gl::Program> programs;
    gl::Geometry streamGeometry;
    gl::Handle instanceBuffer{gl::Kind::Buffer};

    // Of the frame; members only to keep their memory.
    Surfaces solid;
    Surfaces blended;
    std::vector<Surfaces> instanced;
    std::vector<Instance> instances;
    Mesh stream;
    std::vector<Run> runs;
    /// The small, plain, solid triangles, which are most. They have a cheaper shader, and go at the end of the stream.
    std::vector<uint32_t> fineIndices;
    /// For each vertex of the mesh being streamed, one more than its place in the stream.
    std::vector<uint32_t> streamed;
};

}  // namespace engine
