#pragma once

#include <array>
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
///
/// The plain floors on the ground lie flat beneath everything else, so they are painted first, from the lowest coat
/// up, without the depth test: for the software driver, testing and writing the depth of every sample of the floor
/// costs more than the pixels of floor that furniture later covers. They are sent on their own, to be filled while the
/// rest is gathered. Floors laid higher, on which things stand, keep the depth test, which hides the feet in them.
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
        /// Its triangles are shaded at their corners: they are small, or the sun reaches them whole.
        bool fine = false;
    };
    /// A triangle of a floor, by its place in the stream.
    struct FlatTriangle {
        float height;
        bool fine;
        std::array<uint32_t, 3> corners;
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
    void StartStream();
    /// A plain solid triangle goes with the fine ones if `shadows` have the sun reach all of it.
    void Stream(const View& view, const Surface& surface, Gpu::Depth depth, const ShadowMap* shadows);
    /// Paints the floors' triangles from the lowest up; among those at one height, in the order they came.
    void StreamFlat(const View& view, const ShadowMap* shadows);
    void DrawRuns(const View& view, const ShadowMap* shadows, const gl::Geometry& geometry, std::span<const Run> some);
    void DrawFine(const View& view, const ShadowMap* shadows, size_t firstIndex);
    void DrawInstanced(const View& view, const ShadowMap* shadows);
    /// Compiles each combination of options when it is first needed.
    const gl::Program& UseProgram(unsigned options, const View& view, const ShadowMap* shadows);

    Gpu& gpu;
    WeakCache<Mesh, FaceIndex>& faces;
    WeakCache<Mesh, Resident> residents;
    std::map<unsigned, gl::Program> programs;
    /// Apart, so that it can be drawn before the rest is streamed.
    gl::Geometry groundGeometry;
    gl::Geometry streamGeometry;
    gl::Handle instanceBuffer{gl::Kind::Buffer};

    // Of the frame; members only to keep their memory.
    Surfaces solid;
    Surfaces flat;
    Surfaces blended;
    std::vector<Surfaces> instanced;
    std::vector<Instance> instances;
    Mesh stream;
    std::vector<Run> runs;
    /// The small, plain, solid triangles, which are most, and those that the sun reaches whole. They have a cheaper
    /// shader, and go at the end of the stream.
    std::vector<uint32_t> fineIndices;
    std::vector<FlatTriangle> flatTriangles;
    /// For each vertex of the mesh being streamed, one more than its place in the stream.
    std::vector<uint32_t> streamed;
};

}  // namespace engine
