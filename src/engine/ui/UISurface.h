#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/ui/CanvasView.h"
#include "engine/ui/DrawList.h"

namespace engine {

/// The plane of one UI object. Takes quads in the object's own space, clips them and adds them to a list.
class UISurface {
public:
    /// What an object takes over from those above it.
    struct Inherited {
        /// World planes, whose positive side is kept.
        std::vector<Vec4> clipPlanes;
        /// In world space: how far pressed buttons have sunk.
        Vec3 shift{0};
        bool grey = false;
    };

    UISurface(DrawList& list, const CanvasView& view, const Object& object, const UIArea& area,
              const Inherited& inherited);

    /// False when the area is off the screen, clipped away or too small to see.
    bool IsVisible() const { return visible; }
    /// Upright on the screen and not scaled by an animation, so that pictures can be drawn pixel for pixel.
    bool IsAtRest() const { return atRest; }
    /// The pixels for each unit at which to make pictures: exact when at rest, else rounded up to one of a few steps.
    float Resolution() const { return resolution; }
    /// When at rest, the nearest corner of a pixel.
    Vec2 Snapped(Vec2 point) const;

    /// From now on keeps only what lies on the side of `point` to which `normal` points.
    void Cut(Vec2 point, Vec2 normal) { cuts.emplace_back(normal, -glm::dot(normal, point)); }
    /// The same with a smooth edge, for a slanted cut. `normal` has a length of 1. A surface has at most one.
    void CutSoftly(Vec2 point, Vec2 normal);
    /// `camera`, when set, is shown instead of the region's texture.
    void Quad(const UIArea& area, const AtlasRegion& region, Color color, Ref<Camera> camera = {});

private:
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    void Measure(const Mat4& toScreen, const UIArea& area);
    void Emit(std::span<const Corner> polygon, Color color, UIBatch& batch);

    DrawList* list;
    Mat4 matrix;
    std::vector<Vec3> cuts;
    /// Gives the opacity at a point, which rises from 0 to 1 within a pixel.
    std::optional<Vec3> softCut;
    float resolution = 1;
    bool onScreen;
    bool grey;
    bool visible = false;
    bool atRest = false;
};

}  // namespace engine
