/*
 * Turns text into characters, characters into glyphs, and glyphs into pictures, using one
 * installed text font and one colour emoji font. Find chooses the font for a character and
 * remembers the answer; the glyph's index then means something only in that font, so it must go to
 * the matching one of Rasterize and EmojiPicture. Each face holds just one loaded glyph at a time,
 * so measures and pixels have to be read before the next load replaces them.
 */
#include "engine/ui/Fonts.h"

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <unordered_map>

#include "engine/base/Error.h"
#include "engine/ui/Pictures.h"

namespace engine {
namespace {

// Takes the place of malformed bytes in decoded text.
constexpr char32_t Replacement = 0xfffd;
constexpr char32_t Joiner = 0x200d;
/// Below this, a character that both fonts have (digits, arrows, ©) is text.
constexpr char32_t FirstPictograph = 0x2600;
/// How much wider the strokes of bold text are, in font sizes. Ideographs have less room for it.
constexpr float LetterBoldness = 0.06f;
constexpr float IdeographBoldness = 0.034f;
/// FreeType counts in 64ths of a pixel.
constexpr float Subpixels = 64;

// A unique_ptr that frees with the given C function. It skips handles that a failed call left
// null.
template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

// These are dropped from the text, as LookUp alone decides between text and emoji.
bool IsVariationSelector(char32_t c) { return c >= 0xfe00 && c <= 0xfe0f; }

/// Takes the first character off the text, which is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    // The number of leading one bits is the length of a UTF-8 sequence: 0 for ASCII, 2 to 4 for
    // longer ones. 1 marks a stray continuation byte.
    const int length = std::countl_one(lead);
    // Taken off before any check, so that even malformed text gets shorter with each call and the
    // callers' loops end.
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Replacement;
    // Keeps the payload bits of the lead. For the bytes E2 82 AC the mask is 0x0f, which leaves 2,
    // and six bits from each of the others make 0x20ac.
    char32_t character = lead & (0x7fu >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text, since it may begin the next character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return Replacement;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

FT_Face OpenFace(FT_Library library, const char* family, const char* package) {
    const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    const Owned<FcPattern, FcPatternDestroy> pattern(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr));
    const Owned<FcObjectSet, FcObjectSetDestroy> wanted(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
    // Lists only fonts of this very family, where a fontconfig match would quietly put another in
    // its place.
    const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(config.get(), pattern.get(), wanted.get()));
    for (int i = 0; found && i < found->nfont; ++i) {
        FcChar8* file = nullptr;
        int index = 0;
        FT_Face face = nullptr;
        FcPatternGetString(found->fonts[i], FC_FILE, 0, &file);
        FcPatternGetInteger(found->fonts[i], FC_INDEX, 0, &index);
        // The file name belongs to the found set, so the face is opened while that still lives. A
        // file that does not open passes the turn to the next.
        if (file && FT_New_Face(library, reinterpret_cast<const char*>(file), index, &face) == 0) return face;
    }
    throw SetupError(fmt::format("The font \"{}\" is missing: install the package {}", family, package));
}

// Rows lie `pitch` bytes apart, which can be more than their pixels take.
const uint8_t* Row(const FT_Bitmap& bitmap, int y) { return bitmap.buffer + y * bitmap.pitch; }

}  // namespace

std::u32string DecodeText(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        if (const char32_t character = TakeCharacter(text); !IsVariationSelector(character)) characters += character;
    }
    return characters;
}

struct Fonts::State {
    /// Owns the faces too.
    FT_Library library = nullptr;
    FT_Face text = nullptr;
    FT_Face emoji = nullptr;
    // Characters without a glyph are remembered too, so they are looked up only once.
    std::unordered_map<char32_t, Glyph> known;

    // Runs even when opening a font throws in the constructor of Fonts, because the state is a
    // finished member by then.
    ~State() { FT_Done_FreeType(library); }

    Glyph LookUp(char32_t character) const {
        if (character == Joiner) return {};
        const uint32_t asText = FT_Get_Char_Index(text, character);
        const uint32_t asEmoji = FT_Get_Char_Index(emoji, character);
        // A digit found in both fonts stays text, while a character from 0x2600 on is taken from
        // the emoji font if it is there.
        if (asEmoji != 0 && (asText == 0 || character >= FirstPictograph)) return {asEmoji, true, EmojiSize};
        // Unscaled loading leaves the advance in the font's design units, so the width comes out
        // in font sizes and holds for any pixel size.
        if (FT_Load_Glyph(text, asText, FT_LOAD_NO_SCALE | FT_LOAD_LINEAR_DESIGN) != 0) return {};
        // The allowance for bold strokes, 0.045 for a letter, goes to each text glyph, so bold and
        // regular text take the same room.
        return {asText, false, LoadedAdvance() + LoadedBoldness() * 0.75f};
    }

    /// Of the glyph that was loaded last, scaled or not.
    float LoadedAdvance() const { return static_cast<float>(text->glyph->linearHoriAdvance) / text->units_per_EM; }
    // An advance of a full font size or more is taken for an ideograph.
    float LoadedBoldness() const { return LoadedAdvance() < 1 ? LetterBoldness : IdeographBoldness; }
};

Fonts::Fonts() : state(std::make_unique<State>()) {
    if (FT_Init_FreeType(&state->library) != 0) throw SetupError("FreeType does not start: reinstall libfreetype6");
    state->text = OpenFace(state->library, "WenQuanYi Micro Hei", "fonts-wqy-microhei");
    state->emoji = OpenFace(state->library, "Noto Color Emoji", "fonts-noto-color-emoji");
    // Picks the first of the font's fixed bitmap sizes. This has to come before any emoji is
    // loaded.
    FT_Select_Size(state->emoji, 0);
}

Fonts::~Fonts() = default;

Fonts::Glyph Fonts::Find(char32_t character) {
    const auto [entry, isNew] = state->known.try_emplace(character);
    if (isNew) entry->second = state->LookUp(character);
    return entry->second;
}

std::string Fonts::MissingGlyphs(std::string_view text) {
    std::string missing;
    while (!text.empty()) {
        const std::string_view before = text;
        const char32_t character = TakeCharacter(text);
        // Control characters such as line breaks need no glyph.
        if (character < ' ' || IsVariationSelector(character)) continue;
        if (character == Replacement || Find(character).index == 0) {
            // Copies the bytes just consumed, so malformed ones are reported as they stood.
            missing += before.substr(0, before.size() - text.size());
        }
    }
    return missing;
}

Fonts::Raster Fonts::Rasterize(uint32_t index, Style style) {
    FT_Face face = state->text;
    // Zero resolution means 72 dots per inch, where a point is a pixel. A size of 20 is passed as
    // 1280.
    FT_Set_Char_Size(face, 0, std::lround(style.pixelSize * Subpixels), 0, 0);
    // Emboldening needs an outline, hence no bitmaps. The design flag keeps the advance in font
    // units, which LoadedBoldness divides by the units of the em.
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_LINEAR_DESIGN) != 0) return {};
    if (style.bold) {
        // At 32 pixels a letter gets 32 * 0.06 * 64, rounded to 123, or nearly two pixels.
        const FT_Pos extra = std::lround(style.pixelSize * state->LoadedBoldness() * Subpixels);
        FT_Outline_Embolden(&face->glyph->outline, extra);
        // Emboldening grows the outline to the right and upwards. Moving it down by half centres
        // it in height, and the eighth to the left takes back a little of the width.
        FT_Outline_Translate(&face->glyph->outline, -extra / 8, -extra / 2);
    }
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const IVec2 size(bitmap.width, bitmap.rows);
    // Room for the outline and one pixel to spare: an outline of 2.5 gives 4 on each side.
    const int margin = static_cast<int>(std::ceil(style.outline)) + 1;
    Texture picture(size + 2 * margin);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) picture.SetPixel(x + margin, y + margin, White * (Row(bitmap, y)[x] / 255.f));
    }
    // FreeType's left and top run from the pen to the bitmap's corner, with y upwards, so the
    // margin is taken from one and added to the other.
    return {style.outline > 0 ? Dilated(picture, style.outline) : std::move(picture),
            {face->glyph->bitmap_left - margin, face->glyph->bitmap_top + margin}};
}

Texture Fonts::EmojiPicture(uint32_t index) {
    Texture picture{IVec2(EmojiPixels)};
    // Refers to the face's own glyph slot, which the load below fills, so it shows the new glyph.
    const FT_Bitmap& bitmap = state->emoji->glyph->bitmap;
    if (FT_Load_Glyph(state->emoji, index, FT_LOAD_COLOR) != 0 || bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
        return picture;
    }
    const IVec2 size(bitmap.width, bitmap.rows);
    const IVec2 corner = (picture.Size() - size) / 2;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // FreeType stores blue first, so the channels are put back in red, green, blue order.
            const uint8_t* bgra = Row(bitmap, y) + 4 * x;
            picture.SetPixel(corner.x + x, corner.y + y, Unpack({bgra[2], bgra[1], bgra[0], bgra[3]}));
        }
    }
    return picture;
}

Texture Fonts::EmojiPicture(std::string_view text) {
    const char32_t character = text.empty() ? U' ' : TakeCharacter(text);
    // Only the first character counts. ASCII skips the emoji font, so a digit is drawn as a bold
    // letter even if that font has it too.
    const uint32_t index = character < 0x80 ? 0 : FT_Get_Char_Index(state->emoji, character);
    if (index != 0) return EmojiPicture(index);

    // Dividing by EmojiSize gives the font size at which an emoji would be EmojiPixels wide, so
    // letters match the emoji in scale.
    const Texture letter = Rasterize(Find(character).index, {EmojiPixels / EmojiSize, true}).picture;
    Texture picture{IVec2(EmojiPixels)};
    const IVec2 corner = (picture.Size() - letter.Size()) / 2;
    for (int y = 0; y < letter.Size().y; ++y) {
        for (int x = 0; x < letter.Size().x; ++x) picture.SetPixel(corner.x + x, corner.y + y, letter.Pixel(x, y));
    }
    return picture;
}

}  // namespace engine
