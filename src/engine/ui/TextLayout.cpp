/*
 * Breaks a label's text into lines, shrinks the font until they fit, and places each glyph on its
 * baseline. Text is decoded into letters once; lines are then measured in font sizes, so a new
 * font size needs new line breaks but no new glyph lookups. Only the last step turns the lengths
 * into canvas units.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float LinePitch = 1.3f;
constexpr float ShrinkStep = 0.94f;
constexpr float Endless = std::numeric_limits<float>::infinity();

struct Letter {
    char32_t character = 0;
    Fonts::Glyph glyph;
};

/// Lengths are in font sizes.
struct Line {
    size_t first = 0;
    size_t end = 0;
    float width = 0;
};

std::vector<Letter> LettersOf(const std::string& text, Fonts& fonts) {
    std::vector<Letter> letters;
    for (const char32_t character : DecodeText(text)) {
        // Tabs turn into spaces and other control characters but the newline are dropped, so
        // "\r\n" gives a single break.
        const char32_t shown = character == '\t' ? U' ' : character;
        if (shown >= ' ' || shown == '\n') letters.push_back({shown, fonts.Find(shown)});
    }
    return letters;
}

bool IsIdeograph(char32_t c) { return c >= 0x2e80; }

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view NeverFirst = U" ，。、；：？！）》」』】”’…％,.;:?!)%";
    constexpr std::u32string_view NeverLast = U"（《「『【“‘(";
    // A space counts as never first, so it stays at the end of the line before the break.
    if (NeverFirst.find(after) != NeverFirst.npos || NeverLast.find(before) != NeverLast.npos) return false;
    return before == ' ' || IsIdeograph(before) || IsIdeograph(after);
}

/// The longest line from `first` that fits. A word that is too long by itself is cut.
Line TakeLine(const std::vector<Letter>& letters, size_t first, float maxWidth) {
    Line line{first, first};
    // Remembers the line as it was at the latest permitted break, with the width it had there.
    Line atLastBreak = line;
    for (float pen = 0; line.end < letters.size(); ++line.end) {
        const Letter& letter = letters[line.end];
        if (letter.character == '\n') break;
        const bool started = line.end > first;
        if (started && MayBreakBetween(letters[line.end - 1].character, letter.character)) atLastBreak = line;
        pen += letter.glyph.advance;
        // Spaces move the pen but neither widen the line nor overflow it, so trailing ones hang
        // past the edge and do not disturb the alignment.
        if (letter.character == ' ') continue;
        // The first letter is taken even if it is too wide, so each call makes progress and
        // BreakLines ends.
        if (started && pen > maxWidth) return atLastBreak.end > first ? atLastBreak : line;
        line.width = pen;
    }
    return line;
}

std::vector<Line> BreakLines(const std::vector<Letter>& letters, float maxWidth) {
    // Empty text still gives one empty line, which Extent relies on for its maximum.
    std::vector<Line> lines{TakeLine(letters, 0, maxWidth)};
    while (lines.back().end < letters.size()) {
        const size_t end = lines.back().end;
        lines.push_back(TakeLine(letters, letters[end].character == '\n' ? end + 1 : end, maxWidth));
    }
    return lines;
}

Vec2 Extent(const std::vector<Line>& lines) {
    return {std::ranges::max(lines, {}, &Line::width).width, 1 + LinePitch * static_cast<float>(lines.size() - 1)};
}

}  // namespace

TextLayout::TextLayout(const Text& label, const UIArea& area, Fonts& fonts) : fontSize(label.fontSize) {
    // The negated test also turns away NaN. The layout then stays empty, with a line count of 0.
    if (!(fontSize > 0) || std::isinf(fontSize)) return;
    const std::vector<Letter> letters = LettersOf(label.text, fonts);

    const float outline = std::max(label.outlineWidth, 0.f) / fontSize;
    const Vec2 room = area.IsEmpty() ? Vec2(Endless) : area.Size();
    std::vector<Line> lines;
    while (true) {
        lines = BreakLines(letters, label.wraps ? room.x / fontSize - 2 * outline : Endless);
        // Both sides of the outline count towards the width. An unbounded room gives an infinite
        // quotient, so the first pass is accepted.
        const Vec2 fitting = room / (Extent(lines) + Vec2(2 * outline, 0));
        const float largest = std::min(fitting.x, fitting.y);
        if (fontSize <= largest || fontSize <= 1) break;
        // Smaller letters may wrap into fewer lines. Whole sizes keep the atlas from filling with near-copies.
        const float smaller = label.wraps ? fontSize * ShrinkStep : largest;
        // A wrapping label goes from 40 to 37 and then 34, breaking its lines anew each time; one
        // that does not wrap jumps straight to the size that fits.
        fontSize = std::max(std::floor(smaller), 1.f);
    }
    outlineWidth = outline * fontSize;
    lineCount = static_cast<int>(lines.size());

    const float share = label.align == Text::Align::Left ? 0 : label.align == Text::Align::Center ? 0.5f : 1;
    // Two lines are 2.3 font sizes high, so their baselines lie 0.3 above and 1.0 below the
    // centre.
    float baseline = area.Center().y + ((Extent(lines).y - 1) / 2 - Middle) * fontSize;
    for (const Line& line : lines) {
        const float slack = area.Size().x - 2 * outlineWidth - line.width * fontSize;
        end = {area.min.x + outlineWidth + slack * share, baseline};
        for (size_t i = line.first; i < line.end; ++i) {
            const Letter& letter = letters[i];
            if (letter.character != ' ' && letter.glyph.advance > 0) glyphs.push_back({letter.glyph, end});
            end.x += letter.glyph.advance * fontSize;
        }
        baseline -= LinePitch * fontSize;
    }
}

}  // namespace engine
