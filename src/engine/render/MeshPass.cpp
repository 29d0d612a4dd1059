/*
 * Turns a frame's surfaces into a small number of draw calls. Draw culls and sorts them into
 * lists, then fills the shared `stream` twice: first with the backdrop and the flat floors, then
 * with the remaining solid and blended surfaces. Stream writes vertices in world space and notes
 * in `runs` which stretches of indices can share a call, while triangles fit for the cheaper
 * shader collect in `fineIndices`. The lists and runs hold pointers to the caller's surfaces,
 * which must therefore stay in place until Draw returns.
 */
#include "engine/render/MeshPass.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <tuple>
#include <unordered_map>

#include "engine/paint/Paint.h"
#include "engine/render/Geometry.h"
#include "engine/render/Shaders.h"
#include "engine/render/ShadowMap.h"

namespace engine {
namespace {

// A bit's position is also its index in `OptionNames`, so both must keep the same order: Masked is
// 16, which is bit 4, and entry 4 is MASKED.
enum Option : unsigned { Instanced = 1, Shadowed = 2, Textured = 4, Blended = 8, Masked = 16, Fine = 32 };
constexpr std::array OptionNames{"INSTANCED", "SHADOWED", "TEXTURED", "BLENDED", "MASKED", "FINE"};

enum Unit { PatternUnit, ShadowUnit, MaskUnit };

/// An instanced mesh sends its back faces too, so it takes a swarm of copies to pay.
constexpr size_t LeastCopiesToInstance = 256;
constexpr size_t MostInstancedMeshes = 24;
// The numbers below this belong to the four entries of `VertexLayout`; a fifth entry there would
// collide with the instance's own attributes.
constexpr GLuint FirstInstanceAttribute = 4;
/// What reaches no higher is ground.
constexpr float GroundTop = 0.15f;
/// The coats of the floors on the ground itself, and the rugs on them, lie no higher. Whatever stands there sinks no
/// deeper into them than this, which no pixel shows.
constexpr float FloorTop = 0.005f;
/// A triangle with no longer edge is hardly wider than a shadow's soft rim, so its corners tell all about its shade.
constexpr float LongestFineEdge = 0.45f;
/// A floor is made of flat coats laid a little above each other, and is no thicker than this.
constexpr float FlatThickness = 0.01f;

const std::initializer_list<gl::Attribute> VertexLayout{{3, GL_FLOAT, offsetof(Vertex, position)},
                                                        {3, GL_FLOAT, offsetof(Vertex, normal)},
                                                        {2, GL_FLOAT, offsetof(Vertex, uv)},
                                                        {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}};

// Takes the shadow constants from ShadowMap, so that the shader and the C++ code cannot drift
// apart, though it rounds them to the decimals printed here. Then it defines one name for each bit
// set: 34 is 2 + 32 and gives SHADOWED and FINE.
std::string Preamble(unsigned options) {
    std::string defines =
        fmt::format("#define LOWEST_EXPONENT {:.1f}\n#define HIGHEST_EXPONENT {:.1f}\n#define SHADOW_SLACK {:.3f}\n",
                    ShadowMap::LowestExponent, ShadowMap::HighestExponent, ShadowMap::Slack);
    for (size_t bit = 0; bit < OptionNames.size(); ++bit) {
        if (options >> bit & 1) defines += fmt::format("#define {}\n", OptionNames[bit]);
    }
    return defines + shaders::SunShare;
}

// Gives just the options that follow from the surface itself. Instanced, Shadowed and Fine depend
// on how it is drawn, and are added by the draw methods and UseProgram.
unsigned OptionsFor(const Surface& surface) {
    return (surface.material->texture ? Textured : 0u) | (surface.Blended() ? Blended : 0u) |
           (surface.paint ? Masked : 0u);
}

// Matrix, colour, texture offset and lighting are not compared, because Stream works them into the
// vertices, so surfaces that differ in these can still share a run. Whatever reaches the shader as
// an option or a uniform of the surface has to be compared here.
bool DrawnAlike(const Surface& a, const Surface& b) {
    return a.material->texture == b.material->texture && a.Blended() == b.Blended() && a.paint == b.paint;
}

bool IsFine(Vec3 a, Vec3 b, Vec3 c) {
    // Comparing squares spares the roots: the limit is 0.45 squared, or 0.2025. Edges of 0.3, 0.4
    // and 0.5 fail, as the last one gives 0.25.
    const auto isShort = [](Vec3 edge) { return glm::dot(edge, edge) <= LongestFineEdge * LongestFineEdge; };
    return isShort(b - a) && isShort(c - b) && isShort(a - c);
}

/// Seen from above, what is higher hides what is lower, which then need not be shaded: so furniture comes first, then
/// the patterned floors, then the plain ground beneath them.
auto SolidOrder(const Surface* surface) {
    const Texture* texture = surface->material->texture.get();
    // A texture puts a surface in the middle layer at any height. Among the plain ones, a top at
    // 0.8 gives layer 0, and one at exactly 0.15 still gives layer 2.
    const int layer = texture ? 1 : surface->bounds.max.y > GroundTop ? 0 : 2;
    // The texture comes before the height, which brings surfaces of one texture together and so
    // into one run. The height is negated to put the highest first, and the stamp settles ties,
    // which the sort, not being stable, would leave open.
    return std::tuple(layer, texture, -surface->bounds.max.y, surface->stamp);
}

}  // namespace

// Unlike the stream, this holds the mesh in its own space and serves for many frames, as the
// matrices arrive with the instances.
MeshPass::Resident::Resident(const Mesh& mesh) : gl::Geometry(sizeof(Vertex), VertexLayout) {
    Fill(mesh.vertices, mesh.indices, GL_STATIC_DRAW);
}

// Both references are kept, so `gpu` and `faces` must outlive the pass.
MeshPass::MeshPass(Gpu& gpu, WeakCache<Mesh, FaceIndex>& faces)
    : gpu(gpu),
      faces(faces),
      groundGeometry(sizeof(Vertex), VertexLayout),
      streamGeometry(sizeof(Vertex), VertexLayout) {}

void MeshPass::Draw(const View& view, std::span<const Surface> surfaces, const ShadowMap* shadows,
                    std::span<const Surface> backdrop) {
    residents.Sweep();
    Sort(view, surfaces);
    if (shadows) gl::BindTexture(ShadowUnit, shadows->Map());

    // The ground is sent first, and then filled while the rest is gathered.
    StartStream();
    // Without the depth test, whatever is sent later covers what came earlier, so the backdrop has
    // to precede the floors.
    for (const Surface& surface : backdrop) Stream(view, surface, Gpu::Depth::Ignore, nullptr);
    StreamFlat(view, shadows);
    if (!runs.empty()) {
        groundGeometry.Fill(stream.vertices, stream.indices);
        DrawRuns(view, shadows, groundGeometry, runs);
        gpu.HandOver();
    }

    StartStream();
    for (const Surface* surface : solid) Stream(view, *surface, Gpu::Depth::TestAndWrite, shadows);
    // Marks where the blended runs begin. The fine and the instanced triangles are drawn between
    // the two parts, because blending needs everything solid behind it to be there already.
    const size_t solidRuns = runs.size();
    for (const Surface* surface : blended) Stream(view, *surface, Gpu::Depth::Test, nullptr);
    // The fine triangles use vertices already in the stream, so appending their indices is enough.
    // With 900 indices before them, DrawFine starts at 900.
    const size_t firstFine = stream.indices.size();
    stream.indices.insert(stream.indices.end(), fineIndices.begin(), fineIndices.end());
    streamGeometry.Fill(stream.vertices, stream.indices);

    DrawRuns(view, shadows, streamGeometry, std::span(runs).first(solidRuns));
    // The large triangles are quickly sent and slowly filled, and the fine ones the other way round.
    gpu.HandOver();
    DrawFine(view, shadows, firstFine);
    DrawInstanced(view, shadows);
    DrawRuns(view, shadows, streamGeometry, std::span(runs).subspan(solidRuns));
}

void MeshPass::StartStream() {
    stream.vertices.clear();
    stream.indices.clear();
    fineIndices.clear();
    runs.clear();
    // The entries are places in a stream that now begins again at 0. Left as they were, they could
    // exceed `firstVertex` and pass for vertices already copied.
    std::ranges::fill(streamed, 0);
}

void MeshPass::Sort(const View& view, std::span<const Surface> surfaces) {
    solid.clear();
    blended.clear();
    const Frustum frustum(view.worldToClip);
    for (const Surface& surface : surfaces) {
        if (frustum.Test(surface.bounds) != Frustum::Overlap::None)
            (surface.Blended() ? blended : solid).push_back(&surface);
    }
    // Instancing has the first choice, before the floors are taken out, so a mesh with enough
    // copies can be drawn with the depth test even if it lies flat.
    PickInstanced();
    flat.clear();
    std::erase_if(solid, [this](const Surface* surface) {
        // A coat from 0 to 0.004 qualifies. A rug with its top at 0.02 is too high, and a block
        // reaching from -0.5 to 0 is too thick.
        const bool lying = !surface->material->texture && surface->bounds.max.y <= FloorTop &&
                           surface->bounds.Size().y <= FlatThickness;
        if (lying) flat.push_back(surface);
        return lying;
    });
    std::ranges::sort(solid, {}, SolidOrder);
    // Depth is measured along the view direction and negated: centres at 8 and 3 give -8 and -3,
    // so the farther goes first. The eye's position is left out, as it would shift every value
    // equally.
    std::ranges::stable_sort(blended, {}, [forward = view.rotation * AxisZ](const Surface* surface) {
        return std::pair(surface->material->order, -glm::dot(surface->bounds.Center(), forward));
    });
}

void MeshPass::PickInstanced() {
    // Mirrored copies are excluded because their corners run the other way round, and
    // DrawInstanced culls with one winding for all. Unlit ones depend on the zero normal that
    // Stream writes for them.
    const auto plain = [](const Surface* surface) {
        return surface->material->lit && !surface->material->texture &&
               glm::determinant(glm::mat3(surface->matrix)) > 0;
    };
    struct Copies {
        size_t count = 0;
        Surfaces* group = nullptr;
    };
    std::unordered_map<const Mesh*, Copies> copies;
    for (const Surface* surface : solid) copies[surface->mesh->get()].count += plain(surface);

    instanced.clear();
    // `Copies::group` points into this vector. Reserving the most it can ever hold keeps it from
    // reallocating and leaving those pointers dangling.
    instanced.reserve(MostInstancedMeshes);
    std::erase_if(solid, [&](const Surface* surface) {
        Copies& same = copies[surface->mesh->get()];
        if (same.count < LeastCopiesToInstance || !plain(surface)) return false;
        // The first meshes met with enough copies get the groups. Once these are used up, the
        // copies of any further mesh stay in `solid` and are streamed.
        if (!same.group && instanced.size() < MostInstancedMeshes) same.group = &instanced.emplace_back();
        if (same.group) same.group->push_back(surface);
        return same.group != nullptr;
    });
}

void MeshPass::Stream(const View& view, const Surface& surface, Gpu::Depth depth, const ShadowMap* shadows) {
    const Mesh& mesh = **surface.mesh;
    const glm::mat3 turn(surface.matrix);
    const Vec3 shift = surface.matrix[3];
    // No option tells lit from unlit. The zero normal is what marks an unlit surface, so both
    // kinds can go into one run.
    const glm::mat3 turnNormal = surface.material->lit ? NormalMatrix(surface.matrix) : glm::mat3(0);
    const bool tinted = surface.color != White;
    const bool plainSolid = depth == Gpu::Depth::TestAndWrite && !surface.material->texture;
    const size_t firstVertex = stream.vertices.size();
    const size_t firstIndex = stream.indices.size();
    // New entries are 0, which is never above `firstVertex` and so means not yet copied.
    if (streamed.size() < mesh.vertices.size()) streamed.resize(mesh.vertices.size());

    const auto placeOf = [&](size_t corner) {
        const uint32_t index = mesh.indices[corner];
        // What earlier meshes left here points before this one's first vertex.
        if (streamed[index] <= firstVertex) {
            const Vertex& vertex = mesh.vertices[index];
            stream.vertices.push_back({turn * vertex.position + shift, turnNormal * vertex.normal,
                                       vertex.uv + surface.material->textureOffset,
                                       tinted ? Pack(Unpack(vertex.color) * surface.color) : vertex.color});
            // With 100 vertices from earlier meshes, their entries are at most 100, while the
            // first vertex copied here gets 101. That is how the test above tells them apart
            // without clearing the table for each mesh.
            streamed[index] = static_cast<uint32_t>(stream.vertices.size());
        }
        return streamed[index] - 1;
    };
    const auto at = [&](uint32_t place) { return stream.vertices[place].position; };
    faces[*surface.mesh].ForEachSeen(surface.matrix, view.worldToClip, view.eye, [&](size_t first) {
        const std::array places{placeOf(first), placeOf(first + 1), placeOf(first + 2)};
        const Vec3 a = at(places[0]), b = at(places[1]), c = at(places[2]);
        // Blended, textured and backdrop triangles never go with the fine ones, since DrawFine
        // uses a single program and mode for its whole stretch.
        const bool shadedAtCorners = plainSolid && (IsFine(a, b, c) || (shadows && shadows->LitThroughout(a, b, c)));
        auto& indices = shadedAtCorners ? fineIndices : stream.indices;
        for (const uint32_t place : places) indices.push_back(place);
    });

    // A surface whose triangles all went to `fineIndices`, or that shows none, needs no run.
    if (stream.indices.size() == firstIndex) return;
    // Runs join without gaps, so one that matches is extended simply by moving its end. Just the
    // last is tried, which preserves the order of drawing.
    if (runs.empty() || runs.back().depth != depth || !DrawnAlike(*runs.back().first, surface)) {
        runs.push_back({&surface, depth, firstIndex, firstIndex});
    }
    runs.back().endIndex = stream.indices.size();
}

void MeshPass::StreamFlat(const View& view, const ShadowMap* shadows) {
    flatTriangles.clear();
    const size_t firstIndex = stream.indices.size();
    // Gathered as the depth-tested stream would have them, then taken out of it again.
    for (const Surface* surface : flat) {
        const size_t coarse = stream.indices.size(), fine = fineIndices.size();
        Stream(view, *surface, Gpu::Depth::TestAndWrite, shadows);
        for (const auto& [from, isFine] : {std::pair(&stream.indices, false), std::pair(&fineIndices, true)}) {
            for (size_t i = isFine ? fine : coarse; i < from->size(); i += 3) {
                const std::array corners{(*from)[i], (*from)[i + 1], (*from)[i + 2]};
                const float height =
                    std::max({stream.vertices[corners[0]].position.y, stream.vertices[corners[1]].position.y,
                              stream.vertices[corners[2]].position.y});
                flatTriangles.push_back({height, isFine, corners});
            }
        }
        // The indices go, but the vertices stay, because the corners kept in `flatTriangles` still
        // point to them.
        stream.indices.resize(coarse);
        fineIndices.resize(fine);
        // Stream opened a new run for any coarse triangles, as its depth mode differs from the
        // backdrop's. That run would now cover indices that are gone. If there were fine triangles
        // only, there is no such run, and the test spares the backdrop's.
        if (!runs.empty() && runs.back().firstIndex >= coarse) runs.pop_back();
    }
    // As under the depth test, a later triangle of one height covers an earlier one. Those of one height seldom
    // overlap, so the coarse go before the fine, which keeps the calls few.
    std::ranges::stable_sort(flatTriangles, {},
                             [](const FlatTriangle& triangle) { return std::pair(triangle.height, triangle.fine); });
    for (const FlatTriangle& triangle : flatTriangles) {
        // A change of shading starts a new run, and so does the first floor triangle, even where a
        // backdrop run ends right before it: `firstIndex` marks the end of the backdrop's indices.
        if (runs.empty() || runs.back().endIndex != stream.indices.size() || runs.back().fine != triangle.fine ||
            runs.back().firstIndex < firstIndex) {
            runs.push_back(
                {flat.front(), Gpu::Depth::Ignore, stream.indices.size(), stream.indices.size(), triangle.fine});
        }
        stream.indices.insert(stream.indices.end(), triangle.corners.begin(), triangle.corners.end());
        runs.back().endIndex = stream.indices.size();
    }
}

void MeshPass::DrawRuns(const View& view, const ShadowMap* shadows, const gl::Geometry& geometry,
                        std::span<const Run> some) {
    geometry.Bind();
    for (const Run& run : some) {
        const Surface& surface = *run.first;
        // Only runs made by StreamFlat can be fine; the fine triangles of other surfaces have no
        // run and go through DrawFine.
        const gl::Program& program = UseProgram(OptionsFor(surface) | (run.fine ? Fine : 0u), view, shadows);
        if (surface.material->texture) gpu.Bind(PatternUnit, surface.material->texture);
        if (surface.paint) {
            gpu.Bind(MaskUnit, surface.paint->Mask());
            program.Set("worldToMask", surface.paint->WorldToMask());
        }
        Gpu::SetMode(run.depth, surface.Blended());
        gpu.DrawTriangles(run.firstIndex, run.endIndex - run.firstIndex);
    }
}

void MeshPass::DrawFine(const View& view, const ShadowMap* shadows, size_t firstIndex) {
    if (fineIndices.empty()) return;
    streamGeometry.Bind();
    UseProgram(Fine, view, shadows);
    Gpu::SetMode(Gpu::Depth::TestAndWrite, false);
    gpu.DrawTriangles(firstIndex, fineIndices.size());
}

void MeshPass::DrawInstanced(const View& view, const ShadowMap* shadows) {
    if (instanced.empty()) return;
    UseProgram(Instanced, view, shadows);
    Gpu::SetMode(Gpu::Depth::TestAndWrite, false);
    // The resident buffers still hold the faces that look away, so they are culled here. An
    // upside-down view reverses the winding on the screen, and the front face has to change with
    // it.
    glFrontFace(view.upsideDown ? GL_CCW : GL_CW);
    glEnable(GL_CULL_FACE);
    for (const Surfaces& copies : instanced) {
        instances.clear();
        // The matrix loses its bottom row, which an affine one does not need, and goes out as four
        // columns of three floats, followed by the tint.
        for (const Surface* copy : copies) instances.push_back({glm::mat4x3(copy->matrix), copy->color});
        // No group is empty, as PickInstanced adds a copy as soon as it has made one.
        const MeshPtr& mesh = *copies.front()->mesh;
        residents[mesh].Bind();
        gl::Upload(GL_ARRAY_BUFFER, instanceBuffer, instances);
        constexpr size_t Column = sizeof(Vec3);
        gl::SetAttributes(FirstInstanceAttribute, sizeof(Instance),
                          {{3, GL_FLOAT, 0},
                           {3, GL_FLOAT, Column},
                           {3, GL_FLOAT, 2 * Column},
                           {3, GL_FLOAT, 3 * Column},
                           {4, GL_FLOAT, offsetof(Instance, tint)}},
                          1);
        gpu.DrawCopies(mesh->indices.size(), instances.size());
    }
    // The streamed triangles were already chosen by the way they face, and mirrored ones among
    // them would be lost if culling stayed on.
    glDisable(GL_CULL_FACE);
}

const gl::Program& MeshPass::UseProgram(unsigned options, const View& view, const ShadowMap* shadows) {
    // Without shadows a fragment has nothing to decide, so one program serves triangles of every size.
    options |= shadows ? Shadowed : Fine;
    // Asking first avoids building the preamble again on each use, as the arguments of
    // `try_emplace` are evaluated even when the entry exists.
    if (!programs.contains(options)) {
        programs.try_emplace(options, shaders::MeshVertex, shaders::MeshFragment, Preamble(options));
    }
    const gl::Program& program = programs.at(options);
    program.Use();
    // Uniforms belong to the program, so they are set on every use: this one may be new, or last
    // have served another view.
    program.Set("pattern", PatternUnit);
    program.Set("shadowMap", ShadowUnit);
    program.Set("mask", MaskUnit);
    program.Set("worldToClip", view.worldToClip);
    program.Set("towardsViewer", view.rotation * -AxisZ);
    program.Set("towardsSun", view.lighting.towardsSun);
    program.Set("sun", view.lighting.sun);
    program.Set("ambient", view.lighting.ambient);
    if (shadows) program.Set("worldToShadow", shadows->WorldToMap());
    return program;
}

}  // namespace engine
