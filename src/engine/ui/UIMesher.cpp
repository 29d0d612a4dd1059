/*
 * Builds the vertices of the whole user interface for one frame. Build clears three lists, then
 * walks each canvas tree in drawing order, parents before children, and passes tint, shift and
 * clipping down by value. Each visible image or label becomes quads on a UISurface, with its
 * picture taken from the atlas at the pixel size it has on screen. At rest, edges are moved onto
 * whole pixels to keep them sharp. Fonts, atlas and lists live in the State and are reused from
 * frame to frame.
 */
#include <algorithm>
#include <cmath>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Painter.h"
#include "engine/ui/SpriteSource.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UISurface.h"

namespace engine {
namespace {

/// Larger letters are magnified from this many pixels.
constexpr float LargestLetter = 256;
// Locate asks for no larger picture than this, however large the sprite is.
constexpr int LargestParticle = 64;
// In font sizes.
constexpr float CaretWidth = 0.07f;

// Tests the alpha after packing, so a colour too faint to survive it is skipped as well.
bool Shows(const Tinted& graphic) { return graphic.Enabled() && Pack(graphic.color).a > 0; }

// The smaller scale wins: a square shape in an area of 200 by 100 becomes 100 by 100 around the
// same centre.
UIArea FittedInto(const UIArea& area, Vec2 shape) {
    const Vec2 scale = area.Size() / shape;
    const Vec2 half = shape * std::min(scale.x, scale.y) * 0.5f;
    return {area.Center() - half, area.Center() + half};
}

IVec2 WholePixels(Vec2 size) { return glm::clamp(glm::round(size), 1.f, static_cast<float>(UIAtlas::PageSize)); }

/// Covers whole pixels, and at least one.
UIArea Snapped(const UISurface& surface, const UIArea& area) {
    // While a surface moves, rounding would make its edges jump from pixel to pixel.
    if (!surface.IsAtRest()) return area;
    const Vec2 min = surface.Snapped(area.min);
    return {min, glm::max(surface.Snapped(area.max), min + 1 / surface.Resolution())};
}

/// Calls `draw` with surfaces that together let the filled part of the area through.
template <class Draw>
void WithinFill(UISurface surface, const Image& image, const UIArea& area, Draw draw) {
    const float fill = image.Fill();
    // A cut keeps the side to which its direction points, here everything left of the fill.
    if (image.fillMode == Image::FillMode::Horizontal) surface.Cut(area.At(Vec2(fill)), {-1, 0});
    if (image.fillMode == Image::FillMode::Vertical) surface.Cut(area.At(Vec2(fill)), {0, -1});
    if (image.fillMode == Image::FillMode::Radial && fill < 1) {
        // More than half a disc cannot be had by cutting with straight lines alone, so the right
        // half is drawn whole and the rest of the fill comes from the left.
        if (fill > 0.5f) {
            UISurface rightHalf = surface;
            rightHalf.Cut(area.Center(), {1, 0});
            draw(rightHalf);
        }
        surface.Cut(area.Center(), {fill > 0.5f ? -1 : 1, 0});
        // The fill runs clockwise from the top. At 0.25 the direction is (0, 1), which leaves the
        // upper right quarter; at 0.75 it is (0, -1), which adds the lower left one to the right
        // half.
        surface.CutSoftly(area.Center(), {-std::cos(2 * Pi * fill), std::sin(2 * Pi * fill)});
    }
    draw(surface);
}

/// `border` is in units and `borderShare` in fractions of the picture. Where the area is narrower than its two
/// borders their inner parts are left out, so that a nearly empty bar is a sliver with both its ends round.
void DrawSliced(UISurface& surface, const UIArea& area, const UIAtlas::Entry& entry, float border, Vec2 borderShare,
                Color color) {
    // With a border of 16, a bar 10 wide gets insets of 5, and each end shows the outer 5/16 of
    // its border picture.
    const Vec2 inset = glm::min(area.Size() * 0.5f, border);
    const Vec2 share = borderShare * inset / border;
    const Vec2 edges[] = {area.min, area.min + inset, area.max - inset, area.max};
    const Vec2 shares[] = {Vec2(0), share, 1.f - share, Vec2(1)};
    const AtlasRegion& whole = entry.region;
    const auto uv = [&](int x, int y) {
        // The area counts upwards and the texture downwards, hence the flipped y.
        return glm::mix(whole.uvMin, whole.uvMax, Vec2(shares[x].x, 1 - shares[y].y));
    };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && entry.hollow) continue;
            surface.Quad({{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
                         {whole.texture, uv(x, y + 1), uv(x + 1, y)}, color);
        }
    }
}

void AddClipPlanes(std::vector<Vec4>& planes, const Object& object, const UIArea& area) {
    for (const auto& [inward, corner] : {std::pair(object.Right(), area.min), std::pair(object.Up(), area.min),
                                         std::pair(-object.Right(), area.max), std::pair(-object.Up(), area.max)}) {
        // A point p lies inside where dot(inward, p) + w is not negative. The planes join those of
        // outer scroll views, so nested ones show only what lies within all of them.
        planes.emplace_back(inward, -glm::dot(inward, object.ToWorld(Vec3(corner, 0))));
    }
}

bool HasCaret(const Text& label) {
    const Ref<InputField> field = InputField::Focused();
    // The caret shows in the first half of each unit of unscaled time, so a changed time scale
    // does not affect its blinking.
    return field && field->label.OrNull() == &label && std::fmod(Time::UnscaledNow(), 1) < 0.5;
}

}  // namespace

// The atlas keeps a reference to the fonts, so they are declared first: they are built before it
// and destroyed after it.
struct UIMesher::State {
    Fonts fonts;
    UIAtlas atlas;
    UIFrame frame;
    ParticleMesher addParticles;

    explicit State(ModelPhotographer photographer) : atlas(fonts, std::move(photographer)) {}

    void DrawTree(const Object& object, const CanvasView& view, DrawList& list, const UISurface::Inherited& above);
    void DrawWidgets(const Object& object, const UIArea& area, const CanvasView& view, DrawList& list,
                     const UISurface::Inherited& inherited);
    void DrawImage(UISurface& surface, const Image& image, UIArea area);
    void DrawSlicedImage(UISurface& surface, const Image& image, UIArea area, const SpriteSource::Painting& painting);
    void DrawText(UISurface& surface, const Text& label, const UIArea& area);
    void DrawLetters(UISurface& surface, const TextLayout& layout, bool bold, float outline, Color color);
};

void UIMesher::State::DrawTree(const Object& object, const CanvasView& view, DrawList& list,
                               const UISurface::Inherited& above) {
    const UIRect* rect = Exactly<UIRect>(object);
    // A copy, so that what this object adds reaches its descendants but not its siblings.
    UISurface::Inherited inherited = above;
    if (const Button* button = Exactly<Button>(object)) {
        inherited.grey |= !button->interactable;
        // The matrix column is the object's up axis in world space with its scale, so `sink` is in
        // the button's own units.
        if (button->IsPressed()) inherited.shift -= Vec3(object.WorldMatrix()[1]) * button->sink;
    }
    if (rect) {
        const UIArea area = rect->Area();
        DrawWidgets(object, area, view, list, inherited);
        // Comes after the object's own widgets, so a scroll view clips its content but not its own
        // background.
        if (Exactly<ScrollView>(object)) AddClipPlanes(inherited.clipPlanes, object, area);
    }
    // Particles go only into the screen list, above the widgets of their own object and below its
    // children.
    if (addParticles && &list == &frame.screen) {
        if (const ParticleSystem* system = Exactly<ParticleSystem>(object)) addParticles(*system, list);
    }
    for (const auto& child : object.RawChildren()) {
        if (child->ActiveSelf() && !Exactly<Canvas>(*child)) DrawTree(*child, view, list, inherited);
    }
}

void UIMesher::State::DrawWidgets(const Object& object, const UIArea& area, const CanvasView& view, DrawList& list,
                                  const UISurface::Inherited& inherited) {
    for (const auto& component : object.RawComponents()) {
        const Image* image = Exactly<Image>(*component);
        const Text* label = Exactly<Text>(*component);
        if (!(image && Shows(*image)) && !(label && Shows(*label))) continue;
        UISurface surface(list, view, object, area, inherited);
        // Visibility follows from the object and its area, which all its components share, so the
        // remaining ones can be skipped too.
        if (!surface.IsVisible()) return;
        image ? DrawImage(surface, *image, area) : DrawText(surface, *label, area);
    }
}

void UIMesher::State::DrawImage(UISurface& surface, const Image& image, UIArea area) {
    if (area.IsEmpty() || (image.fillMode != Image::FillMode::None && image.Fill() == 0)) return;
    const SpriteSource* sprite = image.sprite.Source();
    AtlasRegion region{nullptr, Vec2(0), Vec2(1)};
    Ref<Camera> camera;
    if (!sprite) {
        // An image without a sprite is a plain rectangle: the white pixel of the atlas, tinted.
        area = Snapped(surface, area);
        region = atlas.Solid().region;
    } else if (const auto* live = std::get_if<Ref<Camera>>(&sprite->recipe)) {
        // A sprite whose camera is gone draws nothing. Otherwise the region has no atlas texture,
        // and the camera is handed to the quad instead.
        if (!(camera = *live)) return;
        if (image.preserveAspect) area = FittedInto(area, glm::max(camera->pictureSize, 1));
    } else {
        const auto* painting = std::get_if<SpriteSource::Painting>(&sprite->recipe);
        if (painting && painting->border > 0 && image.borderScale > 0) {
            return DrawSlicedImage(surface, image, area, *painting);
        }
        // Models and emoji keep their proportions in any case, paintings only on request.
        if (image.preserveAspect || !painting) area = FittedInto(area, UIAtlas::NaturalSize(*sprite));
        const IVec2 pixels = WholePixels(area.Size() * surface.Resolution());
        region = atlas.Picture(*sprite, pixels).region;
        if (surface.IsAtRest()) {
            const Vec2 min = surface.Snapped(area.min);
            // The area takes on the same whole number of pixels that was asked of the atlas, so
            // one texel falls on one pixel wherever the atlas has that size.
            area = {min, min + glm::max(glm::round(area.Size() * surface.Resolution()), 1.f) / surface.Resolution()};
        }
    }
    WithinFill(surface, image, area, [&](UISurface& part) { part.Quad(area, region, image.color, camera); });
}

void UIMesher::State::DrawSlicedImage(UISurface& surface, const Image& image, UIArea area,
                                      const SpriteSource::Painting& painting) {
    area = Snapped(surface, area);
    const Vec2 size = painting.size;
    // The border in pixels of the painting, at most half of it, so that opposite borders cannot
    // overlap.
    const float pixels = std::min({static_cast<float>(painting.border), size.x / 2, size.y / 2});
    const float border = std::min({pixels * image.borderScale, area.Size().x / 2, area.Size().y / 2});
    // The picture is sized by its border, not by the area. A painting of 64 pixels with a border
    // of 16, drawn 32 units wide at a resolution of 1.5, is asked for at 192 pixels.
    const UIAtlas::Entry& entry =
        atlas.Picture(*image.sprite.Source(), WholePixels(size * (border / pixels * surface.Resolution())));
    const auto draw = [&](UISurface& part) { DrawSliced(part, area, entry, border, pixels / size, image.color); };

    // A bar is made shorter rather than cut off, so that it keeps its end.
    if (image.fillMode == Image::FillMode::Radial) return WithinFill(surface, image, area, draw);
    // At a fill of 0.25 a bar of 200 units is drawn 50 wide. The border was worked out from the
    // full area, so the ends keep their size until the bar is narrower than both.
    if (image.fillMode == Image::FillMode::Horizontal) area.max = area.At({image.Fill(), 1});
    if (image.fillMode == Image::FillMode::Vertical) area.max = area.At({1, image.Fill()});
    draw(surface);
}

void UIMesher::State::DrawText(UISurface& surface, const Text& label, const UIArea& area) {
    const TextLayout layout(label, area, fonts);
    // The outline fades along with the label: half of each leaves a quarter.
    const Color outlineColor = label.outlineColor.WithAlpha(label.outlineColor.a * label.color.a);
    if (layout.outlineWidth > 0 && outlineColor.a > 0) {
        // All outlines are drawn before the first letter, so that none covers the face of its
        // neighbour.
        DrawLetters(surface, layout, label.bold, layout.outlineWidth, outlineColor);
    }
    DrawLetters(surface, layout, label.bold, 0, label.color);

    const float side = layout.fontSize * Fonts::EmojiSize;
    // Leads from the pen to the lower edge of an emoji, so that its middle lies at the middle of
    // the line.
    const Vec2 rise(0, layout.fontSize * TextLayout::Middle - side / 2);
    for (const auto& [glyph, pen] : layout.glyphs) {
        if (!glyph.emoji) continue;
        const int pixels = WholePixels(Vec2(side * surface.Resolution())).x;
        const Vec2 min = surface.Snapped(pen + rise);
        const float drawn = surface.IsAtRest() ? static_cast<float>(pixels) / surface.Resolution() : side;
        // Emoji keep their own colours and take only the alpha from the label. They get no
        // outline.
        surface.Quad({min, min + drawn}, atlas.Emoji(glyph.index, pixels).region, White.WithAlpha(label.color.a));
    }
    if (HasCaret(label)) {
        // The caret stands after the last line and is as tall as an emoji.
        const Vec2 foot = layout.end + rise;
        surface.Quad({foot, foot + Vec2(layout.fontSize * CaretWidth, side)}, atlas.Solid().region, label.color);
    }
}

void UIMesher::State::DrawLetters(UISurface& surface, const TextLayout& layout, bool bold, float outline, Color color) {
    // A label of size 100 at a resolution of 4 would need letters of 400 pixels; the limit lowers
    // the resolution to 2.56, which gives 256. Counting the outline four times keeps it within 64
    // pixels.
    const float resolution = std::min(surface.Resolution(), LargestLetter / std::max(layout.fontSize, 4 * outline));
    const Fonts::Style style{layout.fontSize * resolution, bold, outline * resolution};
    if (style.pixelSize < 1) return;
    for (const auto& [glyph, pen] : layout.glyphs) {
        if (glyph.emoji) continue;
        const UIAtlas::Entry& entry = atlas.Letter(glyph.index, style);
        // The corner leads to the top left of the picture, and taking off the height gives the
        // bottom left where the quad starts. Dividing by the resolution turns pixels back into
        // canvas units.
        const Vec2 min = surface.Snapped(pen) + Vec2(entry.corner.x, entry.corner.y - entry.size.y) / resolution;
        surface.Quad({min, min + Vec2(entry.size) / resolution}, entry.region, color);
    }
}

UIMesher::UIMesher(ModelPhotographer photographer) : state(std::make_unique<State>(std::move(photographer))) {}

UIMesher::~UIMesher() = default;

// The returned frame belongs to the mesher and is overwritten by the next call.
const UIFrame& UIMesher::Build(const ParticleMesher& addParticles) {
    state->addParticles = addParticles;
    UIFrame& frame = state->frame;
    for (DrawList* list : {&frame.world, &frame.worldOnTop, &frame.screen}) {
        // Clearing keeps the memory, so a steady interface need not allocate these again.
        list->vertices.clear();
        list->indices.clear();
        list->batches.clear();
    }
    // May drop all atlas entries, which is why it runs after the old quads are cleared and before
    // the first lookup.
    state->atlas.BeginFrame();
    for (const CanvasView& view : CanvasView::InDrawOrder(Canvas::Space::World)) {
        state->DrawTree(*view.canvas->Owner(), view, view.canvas->onTop ? frame.worldOnTop : frame.world, {});
    }
    for (const CanvasView& view : CanvasView::InDrawOrder(Canvas::Space::Screen)) {
        state->DrawTree(*view.canvas->Owner(), view, frame.screen, {});
    }
    state->atlas.EndFrame();
    return frame;
}

AtlasRegion UIMesher::Locate(const Sprite& sprite) {
    // Painted on the first call and then shared by all meshers.
    static const Sprite dot = Sprite::Painted("engine/SoftDot", IVec2(32), [](Painter& painter) {
        painter.Shadow(Figure::Circle(painter.Center(), 11), Vec2(0), 5, White);
    });
    // An empty sprite, or one that shows a live camera, has no picture in the atlas, so the dot
    // takes its place.
    const bool isStill = sprite && !std::holds_alternative<Ref<Camera>>(sprite.Source()->recipe);
    const SpriteSource& source = *(isStill ? sprite : dot).Source();
    return state->atlas.Picture(source, glm::min(UIAtlas::NaturalSize(source), LargestParticle)).region;
}

}  // namespace engine
