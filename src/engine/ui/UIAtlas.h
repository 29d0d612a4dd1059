#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "engine/ui/DrawList.h"
#include "engine/ui/Fonts.h"

namespace engine {

/// Keeps glyphs and sprites, each at the sizes at which it is drawn, in one large texture. When that is full another
/// page is opened, and the next frame starts afresh with only what is still in use.
class UIAtlas {
public:
    struct Entry {
        AtlasRegion region;
        IVec2 size{0};
        /// For a glyph: from the pen to its top left corner.
        IVec2 corner{0};
        /// For a nine-sliced sprite: its middle is clear and need not be drawn.
        bool hollow = false;
    };

    /// On a small screen a page is half as high.
    static constexpr int PageSize = 2048;

    UIAtlas(Fonts& fonts, UIMesher::ModelPhotographer photographer);

    /// Invalidates all entries.
    void BeginFrame();
    void EndFrame();

    /// Of a sprite that does not show a camera.
    static IVec2 NaturalSize(const SpriteSource& sprite);
    /// At that size, or the largest that the sprite has.
    const Entry& Picture(const SpriteSource& sprite, IVec2 size);
    const Entry& Emoji(uint32_t index, int size);
    const Entry& Letter(uint32_t index, Fonts::Style style);
    const Entry& Solid();

private:
    enum class Kind { Picture, Emoji, Letter, BoldLetter, Solid };
    /// What it shows, and two numbers for its size.
    using Key = std::tuple<Kind, uintptr_t, int, int>;

    struct Shelf {
        IVec2 next{0};
        int height = 0;
    };

    template <class Make>
    const Entry& Cached(const Key& key, Make make);
    const Texture& Original(const SpriteSource& sprite, float density);
    Texture Produce(const SpriteSource& sprite, float density);
    Entry Store(const Texture& picture);
    IVec2 Reserve(IVec2 size);
    void OpenPage(int leastHeight);

    Fonts& fonts;
    UIMesher::ModelPhotographer photographer;
    /// Kept when the atlas starts afresh, as they are slow to make.
    std::map<std::pair<const SpriteSource*, float>, Texture> originals;
    std::map<Key, Entry> entries;
    TexturePtr page;
    std::vector<Shelf> shelves;
    int pageCount = 0;
    /// How many pages one frame filled by itself, when the atlas last started afresh; 0 during that frame.
    int pagesNeeded = 1;
};

}  // namespace engine
