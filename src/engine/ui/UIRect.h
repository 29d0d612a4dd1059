#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The rectangle of a UI object, in canvas units with y up. The object's position is the rectangle's pivot, so moving
/// the object moves it; when the parent's rectangle changes, it follows its anchors. New ones are anchored at the
/// parent's centre.
class UIRect final : public Component {
public:
    /// Fractions of the parent's rectangle. Keeps the anchored position.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 fraction);
    /// Added to the span between the anchors: where they coincide, the size itself.
    void SetSizeDelta(Vec2 value);
    /// Fills the parent, less a margin.
    void Stretch(Vec2 margin = Vec2(0));

    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    Vec2 Size() const;
    /// For a rectangle on a screen canvas.
    bool ContainsScreenPoint(Vec2 point) const;
};

/// The root of a piece of UI, with a `UIRect` on the same object. Its descendants are drawn in tree order.
///
/// A screen canvas covers the screen and is scaled so that the reference size always fits; world positions under it are
/// screen pixels. A world canvas is drawn where its object stands, readable from its -z side, and can be touched too.
class Canvas final : public Component {
public:
    enum class Space { Screen, World };
    static inline const Vec2 ReferenceSize{1080, 1920};

    Space space = Space::Screen;
    /// Among screen canvases, higher is drawn later and touched first.
    int order = 0;
    /// A world canvas that is drawn facing the camera, whatever its object's rotation.
    bool facesCamera = false;
    /// A world canvas that is drawn over the meshes instead of among them.
    bool onTop = false;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Tells its object's components when its rectangle begins to overlap that of another one.
class Trigger2D final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
