#pragma once

#include <vector>

#include "engine/ui/Fonts.h"
#include "engine/ui/Widgets.h"

namespace engine {

/// A label's text, broken into lines and fitted into an area, centred from top to bottom.
struct TextLayout {
    struct Placed {
        Fonts::Glyph glyph;
        /// On the baseline.
        Vec2 pen{0};
    };

    /// How far the middle of a line lies above its baseline, in font sizes.
    static constexpr float Middle = 0.35f;

    /// Without the spaces.
    std::vector<Placed> glyphs;
    /// The label's own, or less if it had to shrink.
    float fontSize = 0;
    float outlineWidth = 0;
    int lineCount = 0;
    /// The pen after the last line.
    Vec2 end{0};

    TextLayout(const Text& label, const UIArea& area, Fonts& fonts);
};

}  // namespace engine
