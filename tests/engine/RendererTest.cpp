/*
 * Draws small scenes off screen and checks single pixels of the finished picture against the
 * colours that light, shadow and layering should give. The fixture spawns a camera, a sun and a
 * floor; a test puts meshes or widgets into that world, draws, and then asks for the colour where
 * a world point or a widget falls on the screen. The answers come from the picture kept from the
 * latest drawing, so a change to the scene shows only after drawing again. World points are
 * projected through the camera as it stands when asked.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/Application.h"
#include "engine/paint/Paint.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Widgets.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

constexpr Color Floor = Rgb(0xe8dcc0);
constexpr Color Red = Rgb(0xe03020);
constexpr Color Green = Rgb(0x20c040);
// The factors keep more blue than red, 0.84 against 0.64, so a shadow makes the floor bluer as
// well as darker.
constexpr Color ShadedFloor = Floor * Color{0.64f, 0.69f, 0.84f};

testing::AssertionResult Looks(Color seen, Color wanted) {
    const Color off = seen - wanted;
    // The worst channel decides. A difference of 0.05 is about 13 steps of 255. Alpha is not
    // compared.
    if (std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) < 0.05f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is " << seen.r << ", " << seen.g << ", " << seen.b;
}

/// A floor under the game's camera, with the sun 45° high in the -x: a shadow falls as far along x as its caster is
/// high.
class Drawing : public testing::Test {
protected:
    Drawing() {
        Screen::SetSize({540, 960});
        camera->fieldOfView = 44;
        camera->Owner()->SetPosition({0, 19, -18});
        camera->Owner()->LookAt(Vec3(0));
        sun->Owner()->SetEuler({45, 90, 0});
        Put(MeshBuilder().Plane({}, {80, 80}, Floor).Build(), Vec3(0));
    }

    static Ref<MeshRenderer> Put(MeshPtr mesh, Vec3 at) {
        const Ref<Object> object = Spawn("Thing");
        object->SetPosition(at);
        return object->Add<MeshRenderer>(std::move(mesh));
    }
    // The box is centred at height 1 with sides of 2, so the cube stands on its origin, with its
    // top at 2 and its sides at -1 and 1.
    static MeshPtr Cube(Color color) { return MeshBuilder().Box({{0, 1, 0}}, Vec3(2), color).Build(); }

    /// A square on a screen canvas, `at` canvas units from the middle.
    template <class Widget>
    Ref<Widget> Show(Vec2 at) {
        // Each call makes a canvas of its own, so two widgets shown at one place lie on different
        // canvases, the later above the earlier.
        const Ref<Object> canvas = Object::Create("Canvas");
        canvas->Add<UIRect>();
        canvas->Add<Canvas>();
        const Ref<Object> object = canvas->AddChild("Widget", Vec3(at, 0));
        object->Add<UIRect>()->SetSizeDelta(Vec2(300));
        canvas->SetParent({});
        return object->Add<Widget>();
    }

    RenderStats Draw() {
        // Frames run first, so that the hooks of newly spawned components have had their turn
        // before the picture is taken.
        world.Frames(2);
        const RenderStats stats = renderer.Draw();
        picture = renderer.ReadPicture();
        return stats;
    }
    Color AtPixel(Vec2 pixel) const {
        // Screen pixels count up from the bottom, picture rows down from the top: on the 960 high
        // screen, pixel y = 0 is read from row 959.
        return picture.Pixel(static_cast<int>(pixel.x), Screen::Height() - 1 - static_cast<int>(pixel.y));
    }
    Color At(Vec3 point) const { return AtPixel(camera->WorldToScreen(point)); }
    // Tests a square of 2 * reach + 1 pixels a side, so a reach of 60 looks at 121 * 121 = 14641
    // pixels.
    int CountPixels(Vec2 center, int reach, const std::function<bool(Color)>& matches) const {
        int count = 0;
        for (int y = -reach; y <= reach; ++y) {
            for (int x = -reach; x <= reach; ++x) count += matches(AtPixel(center + Vec2(x, y)));
        }
        return count;
    }

    // Members are built in this order and destroyed in reverse: the renderer lives within the
    // context, and the camera and the sun, spawned by their initialisers, within the world.
    OffscreenContext context;
    Renderer renderer;
    test::TestWorld world;
    Ref<Camera> camera = Spawn("Camera")->Add<Camera>();
    Ref<Light> sun = Spawn("Sun")->Add<Light>();
    Texture picture{IVec2(0)};
};

TEST_F(Drawing, ShadowsAreSoftAndFollowTheirCasters) {
    const Ref<MeshRenderer> cube = Put(Cube(Red), Vec3(0));
    Draw();
    EXPECT_TRUE(Looks(At({0, 2, 0}), Red));
    EXPECT_TRUE(Looks(At({-3, 0, 0}), Floor));
    // The cube's far top edge is at x = 1 and height 2, so its shadow ends at x = 3. The point at
    // 2.2 lies well inside; the one at 3 is on the very edge, where a soft shadow is half as deep.
    EXPECT_TRUE(Looks(At({2.2f, 0, 0}), ShadedFloor));
    EXPECT_TRUE(Looks(At({3, 0, 0}), Lerp(Floor, ShadedFloor, 0.5f)));

    cube->Owner()->SetPosition({0, 0, 6});
    Draw();
    EXPECT_TRUE(Looks(At({2.2f, 0, 0}), Floor));
    EXPECT_TRUE(Looks(At({2.2f, 0, 6}), ShadedFloor));

    cube->shadow = Shadow::Blob;
    // Lifted to heights from 2 to 4, the cube would cast a sun shadow on x from 1 to 5. The
    // darkening at the origin therefore comes from the blob straight below it. The camera still
    // sees that spot, as its line of sight passes in front of the cube.
    cube->Owner()->SetPosition({0, 2, 0});
    Draw();
    EXPECT_TRUE(Looks(At({2.2f, 0, 6}), Floor));
    EXPECT_LT(At(Vec3(0)).r, Floor.r - 0.1f);

    // Without the sun a bluish light remains, which still shows the floor.
    sun->intensity = 0;
    Draw();
    const Color byNight = At({-3, 0, 0});
    EXPECT_GT(byNight.b, byNight.r + 0.1f);
    EXPECT_NEAR(byNight.g, 0.5f, 0.1f);
}

TEST_F(Drawing, FloorsShowTheirUppermostCoatsWhateverTheOrderTheyWereLaidIn) {
    // The coats are only this far apart and are seen from about 26 units away, so their order
    // hangs on tiny differences in height.
    constexpr float Coat = 0.0013f;
    constexpr Color Blue = Rgb(0x2040e0);
    // Each marking is laid before what lies beneath it. The small squares are shaded at their corners.
    Put(MeshBuilder()
            .Plane({{-3, 2 * Coat, 3}}, {1, 1}, Red)
            .Plane({{0, 2 * Coat, 3}}, {0.3f, 0.3f}, Red)
            .Plane({{-3, Coat, 3}}, {0.3f, 0.3f}, Green)
            .Plane({{-1.5f, Coat, 3}}, {5, 3}, Green)
            .Build(),
        Vec3(0));
    // Covers x from 1 to 5 and z from -2 to 2, just 0.02 below the floor. It must stay hidden
    // although it is put there after the floor.
    Put(MeshBuilder().Plane({}, {4, 4}, Blue).Build(), {3, -0.02f, 0});
    Put(Cube(Blue), {3, 0, 4});
    Draw();
    // Three markings overlap here: the red one at 0.0026 must win over both green ones at 0.0013.
    EXPECT_TRUE(Looks(At({-3, 0, 3}), Red));
    EXPECT_TRUE(Looks(At({0, 0, 3}), Red));
    // At z = 3.9 the point is still on the large green plane, which ends at 4.5, but clear of both
    // red squares.
    EXPECT_TRUE(Looks(At({-1.5f, 0, 3.9f}), Green));
    EXPECT_TRUE(Looks(At({3, 0, -1}), Floor)) << "a floor beneath the floor shows";
    EXPECT_TRUE(Looks(At({3, 2, 4}), Blue));
}

TEST_F(Drawing, WhatStandsOnARaisedFloorHidesItsFootInIt) {
    constexpr float Raised = 0.14f;
    Put(MeshBuilder().Plane({{0, Raised, 0}}, {6, 6}, Green).Build(), Vec3(0));
    Put(Cube(Red), Vec3(0));
    Draw();
    // This point is about 0.05 up the cube's near face. The line of sight comes down from above
    // and meets the green plane just before it gets there.
    EXPECT_TRUE(Looks(At({0, Raised / 3, -1}), Green));
    // Sunlight travels along x and y only, so it does not light this face, which looks along z.
    // Hence red is compared with green, not with the full colour.
    const Color face = At({0, 3 * Raised, -1});
    EXPECT_GT(face.r, face.g + 0.3f) << "the cube shows above the floor";
}

TEST_F(Drawing, AShadowShowsInTheMiddleOfATileWhoseCornersAreAllInTheSun) {
    constexpr float Coat = 0.0013f;
    MeshBuilder tiles;
    for (int x = -4; x < 6; ++x) {
        // Tile corners lie at whole numbers, while the post's shadow covers only z from 0.4 to
        // 0.6. Shading worked out at the corners alone would miss it.
        for (int z = -3; z < 4; ++z) tiles.Plane({{x + 0.5f, Coat, z + 0.5f}}, {1, 1}, Floor);
    }
    Put(tiles.Build(), Vec3(0));
    // Its shadow runs along x through the middle of the tiles from z = 0 to 1.
    Put(MeshBuilder().Box({{0.5f, 1, 0.5f}}, {0.2f, 2, 0.2f}, Red).Build(), Vec3(0));
    Draw();
    EXPECT_LT(At({1.5f, 0, 0.5f}).r, Floor.r - 0.1f);
    EXPECT_TRUE(Looks(At({1.5f, 0, 0.05f}), Floor));
    EXPECT_TRUE(Looks(At({1.5f, 0, 0.95f}), Floor));
    EXPECT_TRUE(Looks(At({-2.5f, 0, 0.5f}), Floor));
}

TEST_F(Drawing, MirroredInstancedAndVanishedMeshes) {
    // The copies share one white mesh, so that their colours come from the renderers alone.
    const MeshPtr cube = Cube(White);
    const auto put = [&](Vec3 at, Vec3 scale, Color color) {
        const Ref<MeshRenderer> copy = Put(cube, at);
        copy->Owner()->SetLocalScale(scale);
        copy->color = color;
    };
    for (int row = 0; row < 30; ++row) {
        // Row 8 stands at z = 3 + 8 * 0.25 = 5 with its tops at 2 * 0.3 = 0.6, which is where the
        // picture is read below.
        for (int x = -5; x < 5; ++x) put({x, 0, 3 + row * 0.25f}, Vec3(0.3f), Green);
    }
    // A negative scale on one axis reverses the winding of the triangles, yet the outer faces must
    // still be the ones that show.
    put({-3, 0, -3}, {-1, 1, 1}, Red);
    put({3, 0, -3}, Vec3(0), Red);
    for (int i = 0; i < 100; ++i) put({200, 0, i}, Vec3(1), Red);

    const RenderStats stats = Draw();
    EXPECT_TRUE(Looks(At({0, 0.6f, 5}), Green));
    EXPECT_TRUE(Looks(At({-3, 2, -3}), Red));
    EXPECT_TRUE(Looks(At({3, 0, -3}), Floor));
    // The floor, which is painted first; the mirrored cube, with its faces in the full sun apart; the copies.
    EXPECT_EQ(stats.drawCalls, 4);
    // The 300 copies and the mirrored cube make 301 * 12 = 3612 triangles. One more cube, whether
    // scaled to nothing or out of view, would reach the limit of 3624.
    EXPECT_LT(stats.triangles, 302 * 12);
}

TEST_F(Drawing, DustShowsUntilItIsErasedAndTexturesFollowTheirChanges) {
    const Ref<MeshRenderer> dust = Put(MeshBuilder().Plane({}, {8, 12}, White).Build(), {1, 0.02f, 0});
    dust->material.texture = std::make_shared<Texture>(IVec2(1), Red);
    dust->color.a = 0.5f;
    const Ref<PaintableTexture> paint = dust->Owner()->Add<PaintableTexture>();
    Draw();
    EXPECT_TRUE(Looks(At({3, 0, 4}), Lerp(Floor, Red, 0.5f)));

    // One drawing checks both changes: the erased spot shows bare floor, while the point at z =
    // -4, 8 units away, takes the new colour through the same texture object.
    paint->Erase({3, 0, 4}, 1);
    dust->material.texture->SetPixel(0, 0, Green);
    dust->material.texture->Apply();
    Draw();
    EXPECT_TRUE(Looks(At({3, 0, 4}), Floor));
    EXPECT_TRUE(Looks(At({3, 0, -4}), Lerp(Floor, Green, 0.5f)));
}

TEST_F(Drawing, ChineseTextAndAColourEmojiStandOverALitScene) {
    Put(Cube(Red), Vec3(0));
    const auto label = [&](Vec2 at, std::string text) {
        const Ref<Text> shown = Show<Text>(at);
        shown->text = std::move(text);
        shown->fontSize = 160;
        // Black colours the two characters; the emoji is expected to keep its own green all the
        // same.
        shown->color = Black;
        return shown;
    };
    const Ref<Text> one = label({-300, 600}, "一");
    const Ref<Text> shop = label({0, 600}, "店");
    const Ref<Text> apple = label({300, 600}, "🍏");
    Draw();

    const auto inked = [](Color color) { return color.g < 0.2f; };
    // The floor does not count as green, since its red is higher than its green.
    const auto green = [](Color color) { return color.g > color.r + 0.1f && color.g > color.b + 0.2f; };
    // Boxes for missing glyphs would be alike.
    EXPECT_GT(CountPixels(one->Position(), 60, inked), 200);
    EXPECT_GT(CountPixels(shop->Position(), 60, inked), 2 * CountPixels(one->Position(), 60, inked));
    EXPECT_GT(CountPixels(apple->Position(), 60, green), 1500);
    EXPECT_TRUE(Looks(At({0, 2, 0}), Red));
    EXPECT_TRUE(Looks(At({2.2f, 0, 0}), ShadedFloor));
}

TEST_F(Drawing, PicturesOfModelsAndStagesStandUprightOnAClearBackground) {
    const Template tower = [] {
        const Ref<Object> model = Object::Create("Tower");
        // Green fills heights 0 to 2 and red 2 to 4, so a picture turned upside down would swap
        // the colours tested below.
        model->Add<MeshRenderer>(MeshBuilder().Box({{0, 1, 0}}, Vec3(2), Green).Box({{0, 3, 0}}, Vec3(2), Red).Build());
        return model;
    };
    const Ref<Camera> stageCamera = Spawn("Stage camera")->Add<Camera>();
    stageCamera->Owner()->SetPosition({0, 2, -5});
    stageCamera->pictureSize = {128, 128};
    stageCamera->background = Transparent;
    stageCamera->stage = Instantiate(tower);
    const std::array images{Show<Image>({-300, 600}), Show<Image>({300, 600})};
    images[0]->sprite = Sprite::OfModel("Test tower", tower);
    images[1]->sprite = Sprite::FromCamera(stageCamera);
    Draw();

    for (const Ref<Image>& image : images) {
        const Vec2 center = image->Position();
        // The ratio of red to green is tested because shading may darken the faces. The boxes meet
        // at the middle of the picture, so 30 pixels up is red and 30 down is green.
        EXPECT_GT(AtPixel(center + Vec2(0, 30)).r, 2 * AtPixel(center + Vec2(0, 30)).g);
        EXPECT_GT(AtPixel(center - Vec2(0, 30)).g, 2 * AtPixel(center - Vec2(0, 30)).r);
        EXPECT_TRUE(Looks(AtPixel(center + Vec2(65, 0)), Floor));
    }
    EXPECT_TRUE(Looks(At({0, 1, 0}), Floor)) << "the main camera sees the stage";
}

TEST_F(Drawing, ParticlesShowInTheWorldAndOnTheScreen) {
    const Ref<ParticleSystem> onScreen = Show<ParticleSystem>({300, 600});
    const Ref<ParticleSystem> inWorld = Spawn("Puff")->Add<ParticleSystem>();
    inWorld->Owner()->SetPosition({0, 2, 0});
    // The size is in canvas units here, but in world units for the system below, hence 100 against
    // 2.
    onScreen->style = {.colors = {Red}, .burst = 3, .size = {100, 100}};
    inWorld->style = {.colors = {Green}, .burst = 3, .size = {2, 2}};
    onScreen->Play();
    inWorld->Play();
    Draw();
    EXPECT_TRUE(Looks(AtPixel(onScreen->Position()), Red));
    EXPECT_TRUE(Looks(AtPixel(Vec2(onScreen->Position()) + Vec2(30, 0)), Floor));
    EXPECT_TRUE(Looks(At({0, 2, 0}), Green));

    // The panel's canvas is made after that of the particles and at the same place, so its green
    // must replace their red.
    Show<Image>({300, 600})->color = Green;
    Draw();
    EXPECT_TRUE(Looks(AtPixel(onScreen->Position()), Green)) << "a panel covers them";
}

}  // namespace
}  // namespace engine
