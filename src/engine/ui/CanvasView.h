#pragma once

#include <optional>
#include <vector>

#include "engine/ui/UIRect.h"

namespace engine {

/// Where a canvas appears just now. Drawing and hit testing both go through it, so they always agree.
struct CanvasView {
    Ref<Canvas> canvas;
    /// Turns world positions under a canvas that faces the camera to where they are drawn.
    Mat4 facing{1};
    /// From there to screen pixels, before the division by w.
    Mat4 projection{1};

    /// The shown canvases of a space in drawing order, less the world canvases that are far out of view.
    static std::vector<CanvasView> InDrawOrder(Canvas::Space space);
    /// That of the object's canvas. Without one, world positions count as screen pixels.
    static CanvasView Around(const Object& object);

    /// Nothing when the point is behind the camera.
    std::optional<Vec2> ToScreen(const Object& object, Vec2 localPoint) const;
    /// The point of the object's plane that is seen there; nothing when the plane is edge-on or scaled to nothing.
    std::optional<Vec2> ToLocal(const Object& object, Vec2 screenPoint) const;
};

}  // namespace engine
