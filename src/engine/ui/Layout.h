#pragma once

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
    /// Its own rectangle grows and shrinks to hold them.
    bool fitsContent = false;
};

/// Clips everything under it to its rectangle, and lets a finger drag and fling the content. A drag that starts on a
/// button scrolls instead of clicking.
class ScrollView final : public Component {
public:
    Ref<UIRect> content;
    bool horizontal = false;

    /// As far as needed to show that object.
    void ScrollTo(Ref<Object> item);
};

}  // namespace engine
