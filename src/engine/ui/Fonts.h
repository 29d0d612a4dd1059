#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

/// The code points of UTF-8 text, less its variation selectors. A broken byte gives U+FFFD.
std::u32string DecodeText(std::string_view text);

/// The text font and the colour emoji font. Slow to open.
class Fonts {
public:
    struct Glyph {
        /// 0 is the text font's empty box.
        uint32_t index = 0;
        bool emoji = false;
        /// In font sizes.
        float advance = 0;
    };

    struct Style {
        float pixelSize = 0;
        bool bold = false;
        /// Pixels by which the shape is grown all round.
        float outline = 0;
    };

    struct Raster {
        /// White, with premultiplied alpha.
        Texture picture{IVec2(1)};
        /// From the pen on the baseline to the picture's top left corner, with y up.
        IVec2 corner{0};
    };

    /// The side of an emoji's square, in font sizes.
    static constexpr float EmojiSize = 1.2f;
    static constexpr int EmojiPixels = 136;

    /// Throws `SetupError` when a font is missing.
    Fonts();
    ~Fonts();

    Glyph Find(char32_t character);
    /// The characters of the text that cannot be drawn, in UTF-8. The joiner (U+200D) is one: emoji made of several
    /// are not composed.
    std::string MissingGlyphs(std::string_view text);

    /// For a glyph of the text font.
    Raster Rasterize(uint32_t index, Style style);
    /// A square with premultiplied alpha, at the font's only size.
    Texture EmojiPicture(uint32_t index);
    /// That of the text's first character, which is white if only the text font has it.
    Texture EmojiPicture(std::string_view text);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine
