/*
 * Checks where rects end up: anchors under different window shapes, assembly orders and parents,
 * then layout groups, and finally 2D triggers and the off-screen arrow. The three aliases give one
 * fixture several suite names. Expected places are in pixels from the bottom left of the screen,
 * while anchored positions are in canvas units.
 */
#include "engine/ui/TargetMarker.h"
#include "engine/ui/UIFixture.h"

namespace test {
namespace {

using Anchors = UIFixture;
using Groups = UIFixture;
using HudHelpers = UIFixture;

// Notes where its object stands at the moment of its create hook, which shows whether layout
// already holds by then, and counts the 2D overlaps it is told of.
struct Witness final : Component {
    Vec2 createdAt{0};
    int overlaps = 0;

    void OnCreate() override { createdAt = Position(); }
    void OnTrigger2DEnter(Ref<Object>) override { ++overlaps; }
};

TEST_F(Anchors, KeepACornerControlOnScreenAtAnyWindowShape) {
    const Ref<Object> panel = AddStretched<Image>(ScreenCanvas())->Owner();
    // "Plain" has no rect of its own, so the corner must look past it and anchor to the panel.
    const Ref<UIRect> corner = AddRect(panel->AddChild("Plain"), {-100, -50}, Vec2(80), {1, 1});

    // The scale is the smaller ratio to 1080 x 1920: for 1920 x 480 that is 480 / 1920 = 0.25, not
    // 1920 / 1080. In the 540 x 960 window the corner sits at (490, 935).
    for (const auto& [size, scale] : {std::pair(Vec2(540, 960), 0.5f), {{1080, 2400}, 1.f}, {{1920, 480}, 0.25f}}) {
        Screen::SetSize(size);
        world.Frames();
        EXPECT_TRUE(IsNear(corner->Position(), size - Vec2(100, 50) * scale));
        EXPECT_TRUE(IsNear(corner->AnchoredPosition(), {-100, -50}));
        // The control is 80 units wide, so 39 units from its centre is inside and 41 is outside.
        EXPECT_TRUE(corner->ContainsScreenPoint(Vec2(corner->Position()) + 39 * scale));
        EXPECT_FALSE(corner->ContainsScreenPoint(Vec2(corner->Position()) + 41 * scale));
    }
}

TEST(SceneAnchors, HoldInCreateHooksWhateverTheOrderOfAssembly) {
    Ref<Witness> witness;
    TestWorld world([&](Ref<Object> root) {
        Screen::SetSize({540, 1200});
        const Ref<Object> canvas = root->AddChild("Canvas");
        const Ref<Object> panel = canvas->AddChild("Panel");
        // Built from the inside out: the item and its witness come before the panel has a rect and
        // before the canvas exists.
        const Ref<UIRect> rect = panel->AddChild("Item")->Add<UIRect>();
        witness = rect->Owner()->Add<Witness>();
        rect->SetAnchoredPosition({20, -40});
        rect->SetAnchors({0, 1}, {0, 1});
        panel->Add<UIRect>()->Stretch(Vec2(100));
        canvas->Add<Canvas>();
        canvas->Add<UIRect>();
    });
    // The scale is min(540 / 1080, 1200 / 1920) = 0.5, which makes the canvas 1080 x 2400 units.
    // The panel's top left corner is at (100, 2300), the item at (120, 2260), and half of that is
    // (60, 1130).
    EXPECT_TRUE(IsNear(witness->createdAt, {60, 1130}));
}

TEST_F(Anchors, ReparentingKeepsTheAnchoredPositionOrThePlace) {
    const Ref<Object> canvas = ScreenCanvas();
    const Ref<UIRect> box = AddRect(canvas, {-200, 0}, Vec2(100), {1, 0.5f});
    const Template icon = [] { return AddRect({}, {10, 20}, Vec2(50), {0, 0})->Owner()->Add<Witness>()->Owner(); };

    const Ref<Object> copy = Instantiate(icon, canvas);
    EXPECT_TRUE(IsNear(copy->Get<Witness>()->createdAt, {10, 20}));
    // A position given to Instantiate wins over the anchored position of the template.
    EXPECT_TRUE(IsNear(Instantiate(icon, {300, 400, 0}, NoRotation, canvas)->Position(), {300, 400}));

    // Without Keep::Local the copy holds its place on the screen, and its anchored position
    // changes instead.
    copy->SetParent(box->Owner());
    world.Frames();
    EXPECT_TRUE(IsNear(copy->Position(), {10, 20}));

    copy->SetLocalPosition(Vec3(0));
    world.Frames();
    EXPECT_TRUE(IsNear(copy->Position(), box->Position()));
    // At the centre of a 100-unit box the icon is (50, 50) from the corner it is anchored to.
    EXPECT_TRUE(IsNear(copy->Get<UIRect>()->AnchoredPosition(), {50, 50}));

    // Keep::Local carries the anchored position over, so the icon lands (50, 50) from the canvas's
    // corner, not at the canvas's middle.
    copy->SetParent(canvas, Keep::Local);
    EXPECT_TRUE(IsNear(copy->Position(), {50, 50}));
}

TEST_F(Groups, CloseUpAroundHiddenChildrenAndFitTheirContent) {
    const Ref<LayoutGroup> group = AddWidget<LayoutGroup>(ScreenCanvas(), Vec2(0), Vec2(400));
    group->spacing = group->padding = Vec2(10);
    group->fitsContent = true;
    group->columns = 2;
    // Hidden and far larger than the rest, so any room kept for it would spoil the sizes below.
    AddRect(group->Owner(), Vec2(0), Vec2(500))->SetActive(false);
    AddRect(group->Owner(), Vec2(0), {100, 50});
    AddRect(group->Owner(), Vec2(0), {100, 50});
    const Ref<Object> last = AddRect(group->Owner(), Vec2(0), {100, 50})->Owner();

    using enum LayoutGroup::Kind;
    // Column: 10 + 3 * 50 + 2 * 10 + 10 = 190 high, width untouched. Grid: two rows give 130, and
    // the third child starts the second row. Row: 10 + 3 * 100 + 2 * 10 + 10 = 340 wide, and the
    // height of 130 is left from the grid, so the order of the cases matters.
    for (const auto& [kind, size, place] : {std::tuple(Column, Vec2(400, 190), Vec2(0, -60)),
                                            {Grid, {400, 130}, {-55, -30}},
                                            {Row, {340, 130}, {110, 0}}}) {
        group->kind = kind;
        world.Frames();
        EXPECT_TRUE(IsNear(group->Get<UIRect>()->Size(), size));
        EXPECT_TRUE(IsNear(last->LocalPosition(), place));
    }
}

TEST_F(HudHelpers, TriggersTellOncePerOverlap) {
    const Ref<Object> canvas = ScreenCanvas();
    const Ref<Witness> target = AddWidget<Trigger2D>(canvas, Vec2(0), Vec2(100))->Owner()->Add<Witness>();
    const Ref<Object> star = AddWidget<Trigger2D>(canvas, Vec2(0), Vec2(100))->Owner();
    // Squares 100 wide overlap once their centres are less than 100 apart. Moving from 99 to 0
    // stays within one overlap; only leaving to 300 and coming back makes a second.
    for (const auto& [x, overlaps] : {std::pair(101.f, 0), {99.f, 1}, {0.f, 1}, {300.f, 1}, {0.f, 2}}) {
        star->SetLocalPosition({x, 0, 0});
        world.Frames(2);
        EXPECT_EQ(target->overlaps, overlaps) << x;
    }
}

TEST_F(HudHelpers, AnArrowAtTheEdgePointsToAGoalOutOfView) {
    Spawn("Camera")->Add<Camera>();
    const Ref<OffScreenIndicator> indicator = AddStretched<OffScreenIndicator>(ScreenCanvas());
    indicator->arrow = [] { return AddRect({}, Vec2(0), Vec2(50))->Owner(); };
    const Ref<Object> goal = Spawn("Goal")->Add<TargetMarker>()->Owner();

    // A point behind the camera projects mirrored, so at z = -10 a plain projection would send the
    // arrow to the left edge. It has to stay on the right in both cases.
    for (const float z : {10.f, -10.f}) {
        goal->SetPosition({50, 0, z});
        world.Frames();
        EXPECT_TRUE(IsNear(indicator->Owner()->Child(0)->Position(), {1000, 960}));
        EXPECT_TRUE(IsNear(indicator->Owner()->Child(0)->Up(), {1, 0}));
    }
    goal->SetPosition({0, 0, 10});
    world.Frames();
    EXPECT_FALSE(indicator->Owner()->Child(0)->ActiveSelf());
}

}  // namespace
}  // namespace test
