/*
 * Fills texture pages with sprites, emoji, letters and a white pixel, and hands out where each
 * lies. A lookup goes by kind, source and pixel size; on a miss the picture is made, shrunk from a
 * kept original where there is one, and stored on a shelf of the current page. BeginFrame must run
 * before the frame's lookups and EndFrame after them, as together they decide when to drop all
 * entries. The originals outlast that, so refilling a page mostly means resampling.
 */
#include "engine/ui/UIAtlas.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/base/Error.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Pictures.h"
#include "engine/ui/SpriteSource.h"

namespace engine {
namespace {

/// Pixels around each entry that repeat its edge, so that filtering never reaches a neighbour.
constexpr int Padding = 1;
constexpr int LargestEntry = UIAtlas::PageSize - 2 * Padding;
// Shelf heights are rounded up to this step, so that pictures of similar height can share a shelf.
constexpr int ShelfStep = 8;
/// A page that holds this many screens seldom fills up.
constexpr int ScreensPerPage = 4;
/// Letter sizes and outlines are kept in quarters of a pixel.
constexpr float Quarters = 4;
/// A sprite that is drawn larger than this is made again at twice its size, unless it is large already.
constexpr float MostMagnified = 1.25f;
// Twice this is 1536, which still fits into one entry.
constexpr int LargestDoubled = 768;
/// A model whose picture is this large is photographed at half its size, where that is enough.
constexpr int SmallestHalved = 320;

// Models are photographed at full or half size and never doubled. Of the others, a painting of 128
// pixels drawn at 200 is magnified 1.56 times and is therefore made at density 2.
float DensityFor(const SpriteSource& sprite, IVec2 size) {
    const IVec2 natural = UIAtlas::NaturalSize(sprite);
    const Vec2 magnified = Vec2(size) / Vec2(natural);
    if (std::holds_alternative<SpriteSource::Model>(sprite.recipe)) {
        return natural.x >= SmallestHalved && std::max(magnified.x, magnified.y) <= 0.5f ? 0.5f : 1;
    }
    const bool canDouble = std::max(natural.x, natural.y) <= LargestDoubled;
    return canDouble && std::min(magnified.x, magnified.y) > MostMagnified ? 2 : 1;
}

bool IsHollow(const Texture& picture, Vec2 borderShare) {
    const IVec2 first = Vec2(picture.Size()) * borderShare;
    const IVec2 last = picture.Size() - first;
    // The scan reaches one pixel beyond the middle on each side, because filtering along its edge
    // would blend that pixel in.
    for (int y = first.y - 1; y <= last.y; ++y) {
        for (int x = first.x - 1; x <= last.x; ++x) {
            if (picture.Pixel(x, y).a > 0) return false;
        }
    }
    return true;
}

}  // namespace

UIAtlas::UIAtlas(Fonts& fonts, UIMesher::ModelPhotographer photographer)
    : fonts(fonts), photographer(std::move(photographer)) {}

void UIAtlas::BeginFrame() {
    // Opening a second page normally leads to a fresh start. If the fresh frame fills two pages by
    // itself, two become the accepted number, and the next start waits for a third; otherwise the
    // atlas would be rebuilt every frame.
    if (pageCount <= pagesNeeded) return;
    entries.clear();
    shelves.clear();
    // The last page is written over.
    pageCount = 1;
    // Zero marks this frame as the one whose pages EndFrame counts.
    pagesNeeded = 0;
}

void UIAtlas::EndFrame() {
    if (pagesNeeded == 0) pagesNeeded = pageCount;
}

IVec2 UIAtlas::NaturalSize(const SpriteSource& sprite) {
    if (const auto* painting = std::get_if<SpriteSource::Painting>(&sprite.recipe)) return painting->size;
    if (const auto* model = std::get_if<SpriteSource::Model>(&sprite.recipe)) {
        return IVec2(std::max(model->view.pixels, 1));
    }
    return IVec2(Fonts::EmojiPixels);
}

// The map keeps references to its entries valid while others are added, so a result can be used
// until BeginFrame clears them. If `make` throws, nothing is stored.
template <class Make>
const UIAtlas::Entry& UIAtlas::Cached(const Key& key, Make make) {
    const auto found = entries.find(key);
    return found != entries.end() ? found->second : entries.emplace(key, make()).first->second;
}

const UIAtlas::Entry& UIAtlas::Picture(const SpriteSource& sprite, IVec2 size) {
    const float density = DensityFor(sprite, size);
    // Requests beyond the sharpest version share one entry: a painting of 128 pixels asked for at
    // 400 is stored at 256 and magnified when drawn.
    size = glm::clamp(size, IVec2(1), glm::min(IVec2(Vec2(NaturalSize(sprite)) * density), LargestEntry));
    // The address of the source stands for the sprite, so a source must stay in place while its
    // entries are in use.
    return Cached({Kind::Picture, reinterpret_cast<uintptr_t>(&sprite), size.x, size.y}, [&] {
        const Texture picture = Resampled(Original(sprite, density), size);
        Entry entry = Store(picture);
        if (const auto* painting = std::get_if<SpriteSource::Painting>(&sprite.recipe)) {
            entry.hollow = IsHollow(picture, static_cast<float>(painting->border) / Vec2(painting->size));
        }
        return entry;
    });
}

const UIAtlas::Entry& UIAtlas::Emoji(uint32_t index, int size) {
    size = std::clamp(size, 1, Fonts::EmojiPixels);
    return Cached({Kind::Emoji, index, size, size},
                  [&] { return Store(Resampled(fonts.EmojiPicture(index), IVec2(size))); });
}

const UIAtlas::Entry& UIAtlas::Letter(uint32_t index, Fonts::Style style) {
    // A size of 23.1 pixels becomes 92 quarters. The letter is then rasterized at 23.0, so that
    // the picture matches its key whoever asks first.
    const IVec2 steps = glm::round(Vec2(style.pixelSize, style.outline) * Quarters);
    return Cached({style.bold ? Kind::BoldLetter : Kind::Letter, index, steps.x, steps.y}, [&] {
        const Vec2 rounded = Vec2(steps) / Quarters;
        const Fonts::Raster raster = fonts.Rasterize(index, {rounded.x, style.bold, rounded.y});
        Entry entry = Store(raster.picture);
        entry.corner = raster.corner;
        return entry;
    });
}

const UIAtlas::Entry& UIAtlas::Solid() {
    return Cached({Kind::Solid, 0, 1, 1}, [&] { return Store(Texture(IVec2(1), White)); });
}

const Texture& UIAtlas::Original(const SpriteSource& sprite, float density) {
    // The blank picture is put in before the recipe runs. Producing a doubled emoji calls this
    // method again for density 1, and the map keeps the outer entry in place meanwhile.
    const auto [entry, isNew] = originals.try_emplace({&sprite, density}, IVec2(1));
    // A recipe that throws stays blank, and is reported once.
    if (isNew) Guarded([&, &picture = entry->second] { picture = Produce(sprite, density); });
    return entry->second;
}

Texture UIAtlas::Produce(const SpriteSource& sprite, float density) {
    if (const auto* painting = std::get_if<SpriteSource::Painting>(&sprite.recipe)) {
        Painter painter(painting->size, static_cast<int>(density),
                        [this](std::string_view glyph) { return fonts.EmojiPicture(glyph); });
        painting->paint(painter);
        return painter.Picture();
    }
    if (const auto* model = std::get_if<SpriteSource::Model>(&sprite.recipe)) {
        ModelView view = model->view;
        view.pixels = static_cast<int>(static_cast<float>(view.pixels) * density);
        return photographer(model->model, view);
    }
    return density > 1 ? Doubled(Original(sprite, 1)) : fonts.EmojiPicture(sprite.name);
}

UIAtlas::Entry UIAtlas::Store(const Texture& picture) {
    const IVec2 size = picture.Size();
    const IVec2 corner = Reserve(size + 2 * Padding) + Padding;
    const std::span<const Rgba8> from = picture.Pixels();
    const std::span<Rgba8> to = page->Pixels();
    for (int y = -Padding; y < size.y + Padding; ++y) {
        for (int x = -Padding; x < size.x + Padding; ++x) {
            // Coordinates in the padding are clamped to the nearest pixel of the picture, which
            // also fills the corners.
            const IVec2 source = glm::clamp(IVec2(x, y), IVec2(0), size - 1);
            to[static_cast<size_t>((corner.y + y) * PageSize + corner.x + x)] =
                from[static_cast<size_t>(source.y * size.x + source.x)];
        }
    }
    page->ApplyRows(corner.y - Padding, size.y + 2 * Padding);
    // The region leaves the padding out.
    return {{page, Vec2(corner) / Vec2(page->Size()), Vec2(corner + size) / Vec2(page->Size())}, size};
}

IVec2 UIAtlas::Reserve(IVec2 size) {
    // A height of 33 becomes 40.
    const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    if (!page) OpenPage(height);
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& s) {
        // A shelf may be up to a third taller than needed, so a height of 40 also goes on a shelf
        // of 48 but not on one of 56.
        return s.height >= height && s.height <= height + height / 3 && s.next.x + size.x <= PageSize;
    });
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? 0 : shelves.back().next.y + shelves.back().height;
        if (top + height > page->Size().y) OpenPage(height);
        // OpenPage clears the shelves, so the list is asked again whether it is empty: on a new
        // page the first shelf starts at the top.
        shelf = shelves.insert(shelves.end(), {{0, shelves.empty() ? 0 : top}, height});
    }
    return std::exchange(shelf->next, shelf->next + IVec2(size.x, 0));
}

void UIAtlas::OpenPage(int leastHeight) {
    constexpr int Half = PageSize / 2;
    // Half a page holds four screens of up to 524288 pixels, so 960 by 540 gets by with it and
    // 1280 by 720 does not. A picture taller than half a page gets a full one in any case.
    const bool halfWillDo =
        leastHeight <= Half && Screen::Width() * Screen::Height() <= PageSize * Half / ScreensPerPage;
    page = std::make_shared<Texture>(IVec2(PageSize, halfWillDo ? Half : PageSize));
    shelves.clear();
    ++pageCount;
}

}  // namespace engine
