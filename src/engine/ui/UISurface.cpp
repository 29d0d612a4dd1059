/*
 * Turns quads in the plane of one UI object into clipped, coloured triangles in a shared draw
 * list. The constructor converts the inherited world planes into lines in that plane, then Measure
 * finds visibility and picture resolution. Quad trims against those lines and any cuts added
 * since, picks a batch, and leaves vertices and indices to Emit. Cuts affect later quads only, so
 * they must be made before drawing what they should trim.
 */
#include "engine/ui/UISurface.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Application.h"

namespace engine {
namespace {

/// Between two of them a picture shrinks by at most the square root of 2, which bilinear filtering does well.
constexpr float StepsPerDoubling = 2;
/// Pixels around the screen in which an area still counts as visible, for the outlines that stick out of it.
constexpr float ScreenMargin = 16;

std::array<Vec2, 4> Corners(const UIArea& area) { return {area.min, area.At({1, 0}), area.max, area.At({0, 1})}; }

// A cut is a line equation: x and y hold the normal, z the offset. Zero or more means the point is
// kept.
float Side(Vec3 cut, Vec2 point) { return glm::dot(cut, Vec3(point, 1)); }

template <class Corner>
std::vector<Corner> Clipped(std::span<const Corner> polygon, Vec3 cut) {
    std::vector<Corner> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Corner& a = polygon[i];
        const Corner& b = polygon[(i + 1) % polygon.size()];
        const float sideA = Side(cut, a.position);
        const float sideB = Side(cut, b.position);
        if (sideA >= 0) kept.push_back(a);
        // A corner exactly on the line gives a product of 0. It was kept above, so no crossing is
        // added that would duplicate it.
        if (sideA * sideB >= 0) continue;
        // The crossing's share of the way from a to b: sides of 3 and -1 give 3 / 4.
        const float t = sideA / (sideA - sideB);
        kept.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t)});
    }
    return kept;
}

}  // namespace

UISurface::UISurface(DrawList& list, const CanvasView& view, const Object& object, const UIArea& area,
                     const Inherited& inherited)
    : list(&list),
      matrix(object.WorldMatrix()),
      onScreen(view.canvas->space == Canvas::Space::Screen),
      grey(inherited.grey) {
    matrix[3] += Vec4(inherited.shift, 0);
    for (const Vec4& plane : inherited.clipPlanes) {
        // Points of the object have z = 0, so the plane's dot products with the x, y and
        // translation columns are enough to describe the line.
        const Vec3 cut(glm::dot(plane, matrix[0]), glm::dot(plane, matrix[1]), glm::dot(plane, matrix[3]));
        // One plane that excludes all four corners hides the whole area. Returning before Measure
        // leaves visible false.
        if (std::ranges::all_of(Corners(area), [&](Vec2 corner) { return Side(cut, corner) < 0; })) return;
        cuts.push_back(cut);
    }
    if (!onScreen) matrix = view.facing * matrix;
    Measure(onScreen ? matrix : view.projection * matrix, area);
}

void UISurface::Measure(const Mat4& toScreen, const UIArea& area) {
    const Vec4 center = toScreen * Vec4(area.Center(), 0, 1);
    // The middle lies behind the camera or level with it, where dividing by w has no useful
    // meaning.
    if (!(center.w > 0)) return;
    const Vec2 middle = Vec2(center) / center.w;
    // The derivative of x / w at the middle: how many pixels one unit to the right covers there,
    // with perspective included. The next line does the same for one unit up.
    const Vec2 right = (Vec2(toScreen[0]) - middle * toScreen[0].w) / center.w;
    const Vec2 up = (Vec2(toScreen[1]) - middle * toScreen[1].w) / center.w;

    UIArea seen{middle, middle};
    for (const Vec2& corner : Corners(area)) {
        const Vec4 point = toScreen * Vec4(corner, 0, 1);
        // The lower bound on w keeps a corner at or behind the camera from dividing by zero or
        // flipping sign.
        const Vec2 pixel = Vec2(point) / std::max(point.w, 1e-3f);
        seen = {glm::min(seen.min, pixel), glm::max(seen.max, pixel)};
    }
    const float scale = std::max(glm::length(right), glm::length(up));
    const UIArea grown{seen.min - ScreenMargin, seen.max + ScreenMargin};
    visible = scale > 1e-3f && std::isfinite(scale) && !grown.Within({Vec2(0), Screen::Size()}).IsEmpty();

    const float resting = Canvas::ScreenScale();
    atRest = onScreen && glm::distance(right, {resting, 0}) + glm::distance(up, {0, resting}) < resting * 1e-3f;
    // The slack lets a picture that pulses a little stay at the size that it has at rest.
    const float steps = std::ceil(std::log2(scale / resting) * StepsPerDoubling - 0.1f);
    resolution = resting * std::exp2(steps / StepsPerDoubling);
}

Vec2 UISurface::Snapped(Vec2 point) const {
    const Vec2 origin = matrix[3];
    // Rounding happens in screen pixels, so the origin is added first and removed afterwards. With
    // a resolution of 2 and an origin of 0.5, 3.3 becomes 7.1, rounds to pixel 7 and returns as
    // 3.25.
    return atRest ? (glm::floor(point * resolution + origin + 0.501f) - origin) / resolution : point;
}

void UISurface::CutSoftly(Vec2 point, Vec2 normal) {
    // In pixels from the line, plus a half: opacity is 0 half a pixel outside, 0.5 on the line and
    // 1 half a pixel inside.
    softCut = Vec3(normal, -glm::dot(normal, point)) * resolution + Vec3(0, 0, 0.5f);
    cuts.push_back(*softCut);
}

void UISurface::Quad(const UIArea& area, const AtlasRegion& region, Color color, Ref<Camera> camera) {
    if (area.IsEmpty()) return;
    // Texture v runs downwards while y runs up, so the lower corners take uvMax.y.
    const Corner quad[] = {{area.min, {region.uvMin.x, region.uvMax.y}},
                           {{area.max.x, area.min.y}, region.uvMax},
                           {area.max, {region.uvMax.x, region.uvMin.y}},
                           {{area.min.x, area.max.y}, region.uvMin}};
    std::span<const Corner> polygon = quad;
    std::vector<Corner> clipped;
    for (const Vec3& cut : cuts) {
        if (std::ranges::all_of(polygon, [&](const Corner& c) { return Side(cut, c.position) >= 0; })) continue;
        // Clipped finishes its result before the assignment replaces the vector that polygon may
        // still be viewing.
        polygon = clipped = Clipped(polygon, cut);
    }
    if (polygon.size() < 3) return;

    std::vector<UIBatch>& batches = list->batches;
    // Comparing with the last batch alone preserves the drawing order; an earlier batch with the
    // same texture is not reopened.
    if (batches.empty() || batches.back().texture != region.texture || batches.back().camera != camera) {
        batches.push_back({region.texture, camera});
    }
    if (!softCut) return Emit(polygon, color, batches.back());
    // Splits the polygon where opacity reaches 1. Opacity is set per vertex, so without this split
    // the narrow fade would spread across the whole quad.
    const Vec3 opaque = *softCut - AxisZ;
    Emit(Clipped(polygon, opaque), color, batches.back());
    Emit(Clipped(polygon, -opaque), color, batches.back());
}

void UISurface::Emit(std::span<const Corner> polygon, Color color, UIBatch& batch) {
    const auto first = static_cast<uint32_t>(list->vertices.size());
    for (const Corner& corner : polygon) {
        Vec3 position = matrix * Vec4(corner.position, 0, 1);
        if (onScreen) position.z = 0;
        const float opacity = softCut ? Clamp01(Side(*softCut, corner.position)) : 1;
        list->vertices.push_back({position, corner.uv, Pack(color.WithAlpha(color.a * opacity)), grey ? 1.f : 0.f});
    }
    // A fan around the first corner, which suits convex polygons: four corners give triangles
    // 0-1-2 and 0-2-3. Fewer than three corners add no indices.
    for (uint32_t i = 2; i < polygon.size(); ++i) {
        list->indices.insert(list->indices.end(), {first, first + i - 1, first + i});
        batch.indexCount += 3;
    }
}

}  // namespace engine
