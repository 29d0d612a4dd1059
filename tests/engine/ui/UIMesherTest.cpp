/*
 * Checks what UIMesher puts into its draw lists, and how text is laid out, without a GPU. ColorAt
 * plays the renderer: it walks the triangles of a list and samples their texture at one point, so
 * a test can ask whether a spot is drawn. Meshing builds the frame anew for each such question, so
 * changes to widgets show at once. The later tests compare drawn places with those that touches
 * use, then cover the atlas, line breaking and missing characters.
 */
#include <map>

#include "engine/ui/CanvasView.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Painter.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIFixture.h"
#include "engine/ui/UILayout.h"

namespace test {
namespace {

// Twice the signed area of the triangle made by the origin, a and b; positive when b lies
// counter-clockwise from a.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// The colour of the last triangle that covers a point.
Color ColorAt(const DrawList& list, Vec2 point) {
    Color color = Transparent;
    // Batches lie one after another in the index list, so this position runs on from one batch to
    // the next.
    size_t next = 0;
    for (const UIBatch& batch : list.batches) {
        for (const size_t end = next + batch.indexCount; next < end; next += 3) {
            // The remainder lets the loop below ask for corners i + 1 and i + 2 without running
            // past the triangle; `at` throws on a bad index.
            const auto corner = [&](size_t i) { return list.vertices.at(list.indices.at(next + i % 3)); };
            Vec3 weights;
            for (int i = 0; i < 3; ++i) {
                // The weight of a corner is the area of the triangle between the point and the two
                // other corners.
                weights[i] = Cross(Vec2(corner(i + 1).position) - point, Vec2(corner(i + 2).position) - point);
            }
            const float sum = weights.x + weights.y + weights.z;
            // A negative weight means that the point is outside, or that the triangle is wound
            // clockwise. A zero sum is a triangle without area, which would divide by zero below.
            if (std::min({weights.x, weights.y, weights.z}) < 0 || sum == 0) continue;
            const Vec2 uv = (corner(0).uv * weights.x + corner(1).uv * weights.y + corner(2).uv * weights.z) / sum;
            const IVec2 texel = uv * Vec2(batch.texture->Size());
            // A later triangle replaces the colour rather than blending with it, even where its
            // texel is transparent. The tint comes from the first corner, so it is taken as equal
            // across the triangle.
            color = batch.texture->Pixel(texel.x, texel.y) * Unpack(corner(0).color);
        }
    }
    return color;
}

class Meshing : public UIFixture {
protected:
    UIMesher mesher{{}};
    const Ref<Object> canvas = ScreenCanvas();

    bool Drawn(Vec2 offset) { return ColorAt(mesher.Build().screen, Middle + offset).a > 0.5f; }
};

TEST_F(Meshing, FillsGrowFromTheLeftTheBottomAndClockwise) {
    using enum Image::FillMode;
    const Ref<Image> image = AddWidget<Image>(canvas, Vec2(0), Vec2(200));
    // The image reaches from -100 to 100. A horizontal fill of 0.25 ends at -50, between -55 and
    // -45. A radial fill of 0.125 covers 45 degrees clockwise from the top: (40, 50) lies at about
    // 39 degrees and is drawn, (50, 40) at about 51 and is not. A fill of 7 acts as 1.
    for (const auto& [mode, fill, inside, outside] : {std::tuple(Horizontal, 0.25f, Vec2(-55, 90), Vec2(-45, 90)),
                                                      {Vertical, 0.75f, {90, 45}, {90, 55}},
                                                      {Radial, 0.125f, {40, 50}, {50, 40}},
                                                      {Radial, 0.5f, {5, -50}, {-5, -50}},
                                                      {Radial, 0.875f, {-50, 40}, {-40, 50}},
                                                      {Radial, 0.875f, {50, 40}, {-5, 50}},
                                                      {Horizontal, 7.f, {95, 0}, {105, 0}}}) {
        image->fillMode = mode;
        image->SetFill(fill);
        EXPECT_TRUE(Drawn(inside)) << fill;
        EXPECT_FALSE(Drawn(outside)) << fill;
    }
}

TEST_F(Meshing, ASlicedBarKeepsItsRoundEndsAtAnyFill) {
    // Centred 500 to the right and 1000 wide, so the bar's left end is at the middle of the screen
    // and the offsets below count from there.
    const Ref<Image> bar = AddWidget<Image>(canvas, {500, 0}, {1000, 64});
    const auto pill = [](Painter& p) { p.Fill(Figure::Circle(p.Center(), 32), White); };
    bar->sprite = Sprite::Painted("test/Pill", IVec2(64), pill, 32);
    bar->fillMode = Image::FillMode::Horizontal;
    // At 30 the bar is narrower than its two 32-wide ends together, so they have to be squeezed.
    // At 400 there is a straight part between them.
    for (const float end : {30.f, 400.f}) {
        bar->SetFill(end / 1000);
        EXPECT_TRUE(Drawn({2, 0}) && Drawn({end - 2, 0}) && Drawn({end / 2, 22})) << end;
        // At 400 the point (3, 25) is 29 across and 25 up from the centre of the round end, about
        // 38 away and so beyond its radius of 32. A square corner would cover it.
        EXPECT_FALSE(Drawn({3, 25}) || Drawn({end - 3, 25}) || Drawn({end + 2, 0})) << end;
    }
}

TEST_F(Meshing, AScrollViewClipsWhatIsUnderIt) {
    // The image covers -50 to 250 on both axes and the view ends at 100, so both points at 105 are
    // on the image but clipped.
    AddWidget<Image>(AddWidget<ScrollView>(canvas, Vec2(0), Vec2(200))->Owner(), {100, 100}, Vec2(300));
    EXPECT_TRUE(Drawn({95, 95}));
    EXPECT_FALSE(Drawn({105, 0}) || Drawn({0, 105}));
}

TEST_F(Meshing, WorldCanvasesGoFarToNearAndWhatCannotBeSeenIsLeftOut) {
    // Two are in sight, at 10 and 30; the third is far off to the side and the last is behind the
    // camera. With four vertices each that leaves 8, and the farther canvas comes first although
    // it was added second.
    for (const Vec3& at : {Vec3(0, 0, 10), Vec3(0, 0, 30), Vec3(90, 0, 20), Vec3(0, 0, -10)}) {
        AddStretched<Image>(WorldCanvas(at));
    }
    AddStretched<Image>(canvas)->color = Transparent;
    const UIFrame& frame = mesher.Build();
    ASSERT_EQ(frame.world.vertices.size(), 8u);
    EXPECT_EQ(frame.world.vertices.front().position.z, 30);
    EXPECT_TRUE(frame.screen.vertices.empty());
}

TEST_F(Meshing, ALabelKeptOnTheScreenIsDrawnWhereItIsTouched) {
    // Half out at the left edge: kept whole inside, and drawn where a finger finds it.
    constexpr float Depth = 10;
    const Ref<Object> label = WorldCanvas({0, 0, Depth});
    const Ref<Camera> camera = Camera::Main();
    // The projection multiplies x by its first entry and divides by depth, so this x comes out at
    // -1, the left edge of the view.
    label->SetLocalPosition({-Depth / camera->ProjectionMatrix()[0][0], 0, Depth});
    label->Get<Canvas>()->facesCamera = true;
    label->Get<Canvas>()->keepsOnScreen = true;
    const Ref<Image> image = AddStretched<Image>(label);
    // Takes a world position to clip space, then stretches the range -1 to 1 over the screen's
    // 1080 x 1920 pixels. The division by w is still to be done for each vertex.
    const Mat4 toPixels = glm::translate(Mat4(1), Vec3(Middle, 0)) * glm::scale(Mat4(1), Vec3(Middle, 1)) *
                          camera->ProjectionMatrix() * camera->ViewMatrix();

    const UIFrame& frame = mesher.Build();
    // The label may land in either list, but must be drawn once.
    ASSERT_EQ(frame.worldOnTop.vertices.size() + frame.world.vertices.size(), 4u);
    // Starts inside out, so the first vertex sets both corners.
    UIArea drawn{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const auto* list : {&frame.world, &frame.worldOnTop}) {
        for (const auto& vertex : list->vertices) {
            const Vec4 point = toPixels * Vec4(vertex.position, 1);
            drawn = {glm::min(drawn.min, Vec2(point) / point.w), glm::max(drawn.max, Vec2(point) / point.w)};
        }
    }
    EXPECT_GE(drawn.min.x, 0);
    EXPECT_LE(drawn.max.x, 2 * Middle.x);

    const CanvasView view = CanvasView::Around(*image->Owner());
    const UIArea area = UILayout::AreaOf(&*image->Owner());
    // The touch side computes its own place for the label; it must agree with the drawn vertices
    // to half a pixel.
    EXPECT_TRUE(IsNear(view.ToScreen(*image->Owner(), area.min).value(), drawn.min, 0.5f));
    EXPECT_TRUE(IsNear(view.ToScreen(*image->Owner(), area.max).value(), drawn.max, 0.5f));
}

/// Where a world canvas is drawn on the screen, as a finger finds it.
UIArea SeenAt(const Ref<Object>& canvas) {
    const CanvasView view = CanvasView::Around(*canvas);
    const UIArea area = UILayout::AreaOf(&*canvas);
    const Vec2 a = view.ToScreen(*canvas, area.min).value();
    const Vec2 b = view.ToScreen(*canvas, area.max).value();
    // Sorted afresh, so the result is a proper area even if the view maps the two corners the
    // other way round.
    return {glm::min(a, b), glm::max(a, b)};
}

TEST_F(Meshing, LabelsKeptOnTheScreenStandClearOfEachOtherAndOfWhatOtherPiecesShowOnTheFloor) {
    using enum Canvas::Sharing;
    const auto label = [](Ref<Object> parent, Vec3 at, Canvas::Sharing sharing = GivesWay) {
        const Ref<Object> canvas = WorldCanvas(at);
        canvas->SetParent(parent);
        canvas->Get<Canvas>()->facesCamera = true;
        canvas->Get<Canvas>()->keepsOnScreen = true;
        canvas->Get<Canvas>()->sharing = sharing;
        AddStretched<Image>(canvas);
        return canvas;
    };
    // In one room, a table's price with the table's own smaller sign and a guest's label over it, then two labels in
    // one place above them.
    constexpr Vec3 Below{0, -3, 10};
    const Ref<Object> room = Spawn("Room");
    const Ref<Object> table = room->AddChild("Table");
    // Sign and price share this group and may overlap. The guest's label hangs under the room,
    // outside the group, and has to keep clear of both.
    table->Add<LabelGroup>();
    const Ref<Object> price = WorldCanvas(Below);
    price->SetParent(table);
    AddStretched<Image>(price);
    const Ref<Object> sign = label(table, Below);
    sign->SetLocalScale(sign->LocalScale() * 0.5f);
    const Ref<Object> guest = label(room, Below);
    const Ref<Object> first = label(room, {0, 0, 10});
    const Ref<Object> second = label(room, {0, 0, 10});
    mesher.Build();

    // The first shown stands where it is, and a table's sign over its own price; the later ones step aside, and are
    // drawn where they are touched.
    EXPECT_TRUE(IsNear(SeenAt(first).Center(), Middle, 0.5f));
    EXPECT_TRUE(IsNear(SeenAt(sign).Center(), SeenAt(price).Center(), 0.5f));
    // Sign and price are missing from the pairs because they are meant to overlap. `second` is
    // checked against them too, since stepping away from `first` must not push it onto the table's
    // labels.
    for (const auto& [a, b] :
         {std::pair(first, second), {second, sign}, {second, price}, {guest, price}, {guest, sign}}) {
        // Within cuts one area down to the other, so an empty result means that they do not
        // overlap.
        EXPECT_TRUE(SeenAt(a).Within(SeenAt(b)).IsEmpty()) << a->name << " over " << b->name;
    }
    // The list used for drawing and a lookup of a single canvas have to agree, or a label would be
    // touched somewhere other than where it is seen.
    for (const CanvasView& view : CanvasView::InDrawOrder(Canvas::Space::World)) {
        EXPECT_EQ(view.facing, CanvasView::Around(*view.canvas->Owner()).facing);
    }
    // An effect neither moves nor is moved round.
    const Ref<Object> effect = label({}, {0, 0, 10}, Ignores);
    EXPECT_TRUE(IsNear(SeenAt(effect).Center(), Middle, 0.5f));
    EXPECT_TRUE(IsNear(SeenAt(first).Center(), Middle, 0.5f));
    // But a menu that is touched stands where it opens.
    const Ref<Object> menu = label({}, {0, 0, 10}, Holds);
    EXPECT_TRUE(IsNear(SeenAt(menu).Center(), Middle, 0.5f));
    EXPECT_TRUE(SeenAt(first).Within(SeenAt(menu)).IsEmpty());
}

TEST_F(Meshing, AFullAtlasStartsAfreshAndAStillFrameUploadsNothing) {
    AddWidget<Text>(canvas, {0, 600}, {400, 100})->text = "汉堡 🍔";
    const Ref<Image> image = AddWidget<Image>(canvas, Vec2(0), Vec2(0));
    const auto red = [](Painter& p) { p.Fill(Figure::Circle(p.Center(), 300), Rgb(0xff0000)); };
    image->sprite = Sprite::Painted("test/Large", IVec2(800), red);
    // Twelve sizes from 700 to 711 ask for twelve large pictures. The middle must be red after
    // each, also in the build where the atlas starts over.
    for (float size = 700; size < 712; ++size) {
        image->Get<UIRect>()->SetSizeDelta(Vec2(size));
        EXPECT_EQ(ColorAt(mesher.Build().screen, Middle), Rgb(0xff0000));
    }

    // A copy, because the next Build may overwrite the frame that it returns by reference.
    const std::vector<UIBatch> batches = mesher.Build().screen.batches;
    // Text, emoji and image end up in one batch, so they share one texture.
    ASSERT_EQ(batches.size(), 1u);
    const uint32_t version = batches[0].texture->Version();
    EXPECT_EQ(mesher.Build().screen.batches[0].texture, batches[0].texture);
    // The same texture with an unchanged version means that the second build wrote nothing to it.
    EXPECT_EQ(batches[0].texture->Version(), version);
}

using TextFitting = UIFixture;

TEST_F(TextFitting, WrapsOrShrinksToStayInside) {
    struct Case {
        std::string text;
        bool wraps;
        Vec2 room;
        bool shrinks;
        std::vector<int> lettersPerLine;
    };
    Fonts fonts;
    const Ref<Text> label = AddWidget<Text>({}, Vec2(0), Vec2(0));
    // In the third case the comma may not begin a line, so it takes the letter before it along: 3
    // and 4 instead of 4 and 3. Spaces are not counted, so "tidy little" gives 10. The last case
    // breaks at its newline although wrapping is off, and the variation selector after the heart
    // adds no glyph.
    for (const Case& c : {Case{"欢迎光临汉堡店", false, {170, 200}, true, {7}},
                          {"欢迎光临汉堡店", true, {170, 200}, false, {4, 3}},
                          {"欢迎光临，汉堡", true, {170, 200}, false, {3, 4}},
                          {"欢迎光临汉堡店", true, {170, 70}, true, {5, 2}},
                          {"tidy little diner", true, {210, 200}, false, {10, 5}},
                          {"一\n❤\uFE0F二", false, {170, 200}, false, {1, 2}}}) {
        SCOPED_TRACE(c.text);
        label->text = c.text;
        label->wraps = c.wraps;
        const UIArea area{Vec2(0), c.room};
        const TextLayout layout(*label, area, fonts);

        std::map<float, int> byBaseline;
        for (const auto& [glyph, pen] : layout.glyphs) {
            // y grows upwards, so the negated baseline sorts the top line first, in the order of
            // the expected counts.
            ++byBaseline[-pen.y];
            // Advances are in units of the font size; 0.8 of that size above the baseline stands
            // for the glyph's height.
            EXPECT_TRUE(area.Contains(pen) && area.Contains(pen + Vec2(glyph.advance, 0.8f) * layout.fontSize));
        }
        std::vector<int> counts;
        for (const auto& line : byBaseline) counts.push_back(line.second);
        EXPECT_EQ(counts, c.lettersPerLine);
        EXPECT_EQ(layout.fontSize < label->fontSize, c.shrinks);
    }
}

TEST(Fonts, NameTheCharactersThatTheyCannotDraw) {
    Fonts fonts;
    // A line break and a variation selector draw nothing and are not reported as missing.
    EXPECT_EQ(fonts.MissingGlyphs("汉堡 x2\n🍔❤\uFE0F"), "");
    // The result keeps the order of the text. The joiner between the two emoji is reported, and so
    // is the last byte, which begins a UTF-8 sequence that never continues.
    EXPECT_EQ(fonts.MissingGlyphs("a\u0e01b👨\u200d🍳\xe6"), "\u0e01\u200d\xe6");
}

}  // namespace
}  // namespace test
