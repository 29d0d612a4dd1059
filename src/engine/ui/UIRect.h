#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Canvas;

/// An upright rectangle in an object's own space.
struct UIArea {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    Vec2 Center() const { return At(Vec2(0.5f)); }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y; }
    bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }
    UIArea Within(const UIArea& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const UIArea&) const = default;
};

/// The rectangle of a UI object, in canvas units with y up. The object's position is the rectangle's pivot, so moving
/// the object moves it; when the parent's rectangle changes, it follows its anchors. New ones are anchored at the
/// parent's centre, 100 by 100. An object without a rectangle hands its parent's on to its children.
class UIRect final : public Component {
public:
    /// Fractions of the parent's rectangle. Keeps the anchored position.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 fraction);
    /// Added to the span between the anchors: where they coincide, the size itself.
    void SetSizeDelta(Vec2 value);
    /// Makes the width (axis 0) or the height (axis 1) that long, whatever the anchors.
    void SetSpan(int axis, float length);
    /// Fills the parent, less a margin.
    void Stretch(Vec2 margin = Vec2(0));

    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    Vec2 Size() const;
    /// For a rectangle on a screen canvas.
    bool ContainsScreenPoint(Vec2 point) const;
    /// Around the pivot.
    UIArea Area() const;

private:
    friend class UILayout;

    UIArea ParentArea() const;
    Vec2 SizeIn(const UIArea& parent) const;
    bool CoversScreen() const;
    void Refit();
    void FitInto(const UIArea& parent, Keep keep);

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{100};
    /// The anchors' share of the object's local position. The rest of it is the anchored position.
    Vec2 anchorPoint{0};
    /// What the children were last fitted into.
    UIArea fitted{Vec2(1), Vec2(-1)};
    Ref<Canvas> canvas;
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
    /// A world canvas facing the camera that, whenever any of it would be seen, is drawn and touched where it is whole
    /// inside the screen and clear of every `KeepClear`, as near as may be to where it stands.
    bool keepsOnScreen = false;
    /// How one that keeps on the screen shares it with the others that do.
    enum class Sharing {
        /// Stands where it is, and those that give way step round it: a menu that is touched.
        Holds,
        /// Also steps aside of the others, and of the world canvases of other things (`LabelGroup`) that are not
        /// turned to the camera, such as what lies on the floor: the bubbles and signs that come and go.
        GivesWay,
        /// Neither steps aside nor is stepped round: an effect that is gone in a moment.
        Ignores,
    };
    Sharing sharing = Sharing::Holds;

    /// Canvas units between the screen's edge, or a `KeepClear`, and a world canvas that keeps on the screen.
    static constexpr float ScreenMargin = 14;

    /// Screen pixels for each unit of a screen canvas.
    static float ScreenScale();

private:
    friend class UILayout;

    void OnEnable() override;
    void OnDisable() override;

    /// False while a canvas that was added to an awake object may still be told its space.
    bool spaceKnown = false;
};

/// Keeps the world canvases that stay on the screen off its rectangle, while it is shown on a screen canvas.
class KeepClear final : public Component {
public:
    /// Their screen rectangles, in pixels: each grown by the margin that such a canvas keeps.
    static std::vector<UIArea> Areas();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Marks one thing of the world, such as a table with its spot and its signs: the world canvases under it may overlap
/// one another, while those of other things that give way step aside of them.
class LabelGroup final : public Component {};

/// Tells its object's components when its rectangle begins to overlap that of another one.
class Trigger2D final : public Component {
public:
    /// The engine's step.
    static void DetectAll();

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<Trigger2D>> touching;
};

}  // namespace engine
