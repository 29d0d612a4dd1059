/*
 * Keeps a mask of cells over a mesh seen from above, whose alpha says how much paint is left, and
 * lets moving spheres erase it. The mask is made on first need by Prepare, which also finds the
 * cells that the triangles cover. Enabled textures list themselves in `shown`, and each
 * PaintSphere erases along its path in all of them after a frame. A running count of painted cells
 * makes the fraction left cheap to ask for.
 */
#include "engine/paint/Paint.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Global.h"
#include "engine/base/Numbers.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

constexpr int MostCellsAcross = 512;
constexpr uint8_t LeastPainted = 128;
/// An erased edge is a ramp this many cells wide, so that it is drawn round although the cells are coarse.
constexpr float RampCells = 3;
constexpr float LeastSize = 0.001f;
/// A sphere that moved further in one frame was put there, and leaves no track.
constexpr float LongestStride = 4;

Global<std::vector<Ref<PaintableTexture>>> shown;

Vec2 Flat(Vec3 v) { return {v.x, v.z}; }
Vec2 Extent(const Bounds& area) { return glm::max(Flat(area.Size()), LeastSize); }

/// Visits the cells that a rectangle touches, with the index and the centre of each.
template <class Visit>
void ForEachCell(IVec2 size, Vec2 from, Vec2 to, Visit visit) {
    // Rounded down, so that a rectangle ending at -0.5 gives -1 and visits nothing, rather than
    // cell 0.
    const IVec2 last = glm::min(IVec2(ToInt(std::floor(to.x)), ToInt(std::floor(to.y))), size - 1);
    for (int y = std::max(ToInt(from.y), 0); y <= last.y; ++y) {
        for (int x = std::max(ToInt(from.x), 0); x <= last.x; ++x) {
            visit(static_cast<size_t>(y * size.x + x), Vec2(x, y) + 0.5f);
        }
    }
}

}  // namespace

Vec2 PaintableTexture::Cells::Locate(Vec3 point) const {
    return Flat(point - area.min) / Extent(area) * Vec2(mask->Size());
}

void PaintableTexture::Cells::Cover(Vec2 a, Vec2 b, Vec2 c) {
    constexpr float Slack = 0.001f;
    const auto cross = [](Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; };
    const float doubleArea = cross(b - a, c - a);
    if (doubleArea == 0) return;
    ForEachCell(mask->Size(), glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)), [&](size_t cell, Vec2 p) {
        // Dividing by the signed area makes the weights positive inside for either winding. The
        // slack lets centres on a shared edge count in spite of rounding.
        const Vec3 weights = Vec3(cross(b - a, p - a), cross(c - b, p - b), cross(a - c, p - c)) / doubleArea;
        if (std::min({weights.x, weights.y, weights.z}) >= -Slack) covered[cell] = true;
    });
}

// Fails as long as there is no mesh, and is tried again on the next call. Once made, the mask
// keeps its size.
bool PaintableTexture::Prepare() const {
    if (cells.mask) return true;
    const Ref<MeshRenderer> renderer = Get<MeshRenderer>();
    if (!renderer || !renderer->mesh) return false;
    const Mesh& mesh = *renderer->mesh;

    // Never coarser than at scale 1: the floor may be popping up just now.
    const Vec2 wanted =
        glm::ceil(Extent(mesh.bounds) * glm::max(glm::abs(Flat(Owner()->WorldScale())), 1.0f) * cellsPerUnit);
    cells.mask =
        std::make_shared<Texture>(glm::clamp(IVec2(ToInt(wanted.x), ToInt(wanted.y)), 1, MostCellsAcross), White);
    cells.area = mesh.bounds;
    cells.covered.assign(cells.mask->Pixels().size(), false);
    const auto corner = [&](size_t i) { return cells.Locate(mesh.vertices[mesh.indices[i]].position); };
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) cells.Cover(corner(i), corner(i + 1), corner(i + 2));
    cells.paintedCount = cells.coveredCount =
        static_cast<int>(std::count(cells.covered.begin(), cells.covered.end(), true));
    return true;
}

void PaintableTexture::Erase(Vec3 center, float radius) {
    if (!Prepare()) return;
    const Vec3 scale = glm::abs(Owner()->WorldScale());
    const Vec3 local = Owner()->ToLocal(center);
    // How far the centre is above or below the mesh's bounds in world units, and 0 between them.
    const float height = (local.y - std::clamp(local.y, cells.area.min.y, cells.area.max.y)) * scale.y;
    if (!(radius > std::abs(height))) return;

    // The sphere's cut at that height: a radius of 5 at height 3 leaves a circle of 4.
    const float circle = std::sqrt(radius * radius - height * height);
    const Vec2 cellSize = glm::max(Extent(cells.area) * Flat(scale) / Vec2(cells.mask->Size()), LeastSize);
    const float ramp = RampCells * std::max(cellSize.x, cellSize.y);
    const Vec2 middle = cells.Locate(local);
    const Vec2 reach = (circle + ramp / 2) / cellSize;
    const std::span<Rgba8> pixels = cells.mask->Pixels();
    bool changed = false;
    ForEachCell(cells.mask->Size(), middle - reach, middle + reach, [&](size_t cell, Vec2 p) {
        uint8_t& dust = pixels[cell].a;
        if (dust == 0) return;
        // Half at the circle's edge, falling inward and rising outward. With a circle of 1 and a
        // ramp of 0.3, alpha is 0 at 0.85 and full at 1.15.
        const uint8_t left = Pack(White.WithAlpha(0.5f + (glm::length((p - middle) * cellSize) - circle) / ramp)).a;
        // Paint only ever gets less here, so overlapping circles do not restore each other's
        // ramps.
        if (left >= dust) return;
        // Counted once, as the cell crosses the threshold, and only if the mesh covers it.
        if (dust >= LeastPainted && left < LeastPainted && cells.covered[cell]) --cells.paintedCount;
        dust = left;
        changed = true;
    });
    if (changed) cells.mask->Apply();
}

float PaintableTexture::FractionLeft() const {
    if (!Prepare()) return 1;
    return static_cast<float>(cells.paintedCount) / static_cast<float>(std::max(cells.coveredCount, 1));
}

bool PaintableTexture::IsPaintedAt(Vec3 worldPoint) const {
    if (!Prepare()) return false;
    const Vec2 at = cells.Locate(Owner()->ToLocal(worldPoint));
    bool painted = false;
    // A rectangle of no size visits the one cell that holds the point, or none outside the mask.
    ForEachCell(cells.mask->Size(), at, at, [&](size_t cell, Vec2) {
        painted = cells.covered[cell] && cells.mask->Pixels()[cell].a >= LeastPainted;
    });
    return painted;
}

void PaintableTexture::StoreSnapshot() {
    if (!Prepare()) return;
    snapshot.assign(cells.mask->Pixels().begin(), cells.mask->Pixels().end());
    snapshotPaintedCount = cells.paintedCount;
}

void PaintableTexture::RestoreSnapshot() {
    if (!cells.mask) return;
    // Without a snapshot, everything is painted again. The count must change along with the
    // pixels, as nothing recounts them.
    if (snapshot.empty()) {
        std::ranges::fill(cells.mask->Pixels(), Pack(White));
        cells.paintedCount = cells.coveredCount;
    } else {
        std::ranges::copy(snapshot, cells.mask->Pixels().begin());
        cells.paintedCount = snapshotPaintedCount;
    }
    cells.mask->Apply();
}

TexturePtr PaintableTexture::Mask() const { return Prepare() ? cells.mask : nullptr; }

// The mapping is affine, so the images of the origin and the three axes make up the whole matrix.
// It relies on the area that Prepare sets.
Mat4 PaintableTexture::WorldToMask() const {
    const auto toMask = [&](Vec3 point) { return Flat(Owner()->ToLocal(point) - cells.area.min) / Extent(cells.area); };
    const Vec2 origin = toMask(Vec3(0));
    const auto column = [&](Vec3 axis) { return Vec4(toMask(axis) - origin, 0, 0); };
    return {column(AxisX), column(AxisY), column(AxisZ), Vec4(origin, 0, 1)};
}

const std::vector<Ref<PaintableTexture>>& PaintableTexture::Shown() { return *shown; }

void PaintableTexture::OnEnable() { shown->emplace_back(this); }
void PaintableTexture::OnDisable() { std::erase(*shown, Ref(this)); }

// Otherwise a sphere switched on again could draw a track from where it was switched off.
void PaintSphere::OnEnable() { lastPosition.reset(); }

void PaintSphere::OnAfterFrame() {
    constexpr float ShortestStep = 0.05f;
    const Vec3 to = Position();
    const Vec3 from = lastPosition && glm::distance(*lastPosition, to) < LongestStride ? *lastPosition : to;
    lastPosition = to;
    // Steps of a third of the radius leave no gaps. With a radius of 3 and a move of 2 there are 3
    // steps; at rest there is one.
    const int steps = 1 + ToInt(glm::distance(from, to) / std::max(ShortestStep, radius / 3));
    for (const Ref<PaintableTexture>& texture : *shown) {
        // Starts at 1, since the last frame has already erased at `from`.
        for (int step = 1; step <= steps; ++step) {
            texture->Erase(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)), radius);
        }
    }
}

float ChannelCounter::Ratio() const {
    const Ref<PaintableTexture> counted = texture ? texture : Get<PaintableTexture>();
    return counted ? counted->FractionLeft() : 0;
}

}  // namespace engine
