#pragma once

#include "engine/ui/UIControl.h"
#include "engine/ui/UIRect.h"

namespace engine {

/// Arranges the shown children that have a rectangle, keeping their sizes: centred across, from the left or the top.
class LayoutGroup final : public Component {
public:
    enum class Kind { Row, Column, Grid };

    Kind kind = Kind::Column;
    int columns = 3;
    Vec2 spacing{0};
    Vec2 padding{0};
    /// Centred along its direction too.
    bool centered = false;
    /// Its own rectangle grows and shrinks along its direction to hold them.
    bool fitsContent = false;

    /// Happens by itself at the end of every frame in which it is shown.
    void Arrange();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Clips everything under it to its rectangle, and lets a finger drag and fling the content. A drag that starts on a
/// button scrolls instead of clicking.
class ScrollView final : public UIControl {
public:
    /// Placed by the view, starting at its top or left edge.
    Ref<UIRect> content;
    bool horizontal = false;

    /// As far as needed to show that object.
    void ScrollTo(Ref<Object> item);

private:
    void OnEnable() override;
    void OnAfterFrame() override;
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;

    /// How far a point of the view's space lies in the direction of reading.
    float Along(Vec2 point) const { return horizontal ? point.x : -point.y; }
    UIArea AreaInView(const UIRect& rect) const;
    void PlaceContent();

    float scrolled = 0;
    float speed = 0;
    float fingerAt = 0;
    float draggedThisFrame = 0;
};

}  // namespace engine
