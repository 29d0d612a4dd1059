/*
 * Checks that the camera's ways of mapping between world and screen agree, and which camera counts
 * as the main one. A screen point carries its depth in z, which is what lets ScreenToWorld find
 * the way back. Expected positions follow the current screen size and are not fixed pixels.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/render/Camera.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

TEST(Camera, ScreenPointsAgreeWithTheMatricesAndLeadBack) {
    test::TestWorld world;
    const Ref<Camera> camera = Spawn("Camera")->Add<Camera>();
    camera->Owner()->SetPosition({1, 19, -18});
    camera->Owner()->SetEuler({46, 0, 0});
    const Vec3 point(3, 1, 4);
    for (const Vec2& shift : {Vec2(0), Vec2(0.1f, -0.2f)}) {
        camera->lensShift = shift;
        for (const bool orthographic : {false, true}) {
            SCOPED_TRACE(fmt::format("shift {} {}, orthographic {}", shift.x, shift.y, orthographic));
            camera->orthographic = orthographic;
            const Vec3 onScreen = camera->WorldToScreen(point);
            const Vec4 clip = camera->ProjectionMatrix() * camera->ViewMatrix() * Vec4(point, 1);
            // Dividing by w gives -1 to 1, which is then scaled to 0 to 1 and to pixels.
            EXPECT_LT(glm::distance((Vec2(clip) / clip.w + 1.0f) * 0.5f * Vec2(Screen::Size()), Vec2(onScreen)), 0.01f);
            EXPECT_LT(glm::distance(camera->ScreenToWorld(onScreen), point), 0.001f);
            // The point lies to the right of the camera and above the centre of its view. Without
            // this, a mirrored axis could pass, as both calculations would share it.
            EXPECT_GT(onScreen.x, Screen::Width() / 2);
            EXPECT_GT(onScreen.y, Screen::Height() / 2);
        }
    }
    // A point behind the camera is told by its negative depth.
    EXPECT_LT(camera->WorldToScreen({0, 30, -30}).z, 0);
}

TEST(Camera, AShiftedLensMovesThePictureAndNotTheView) {
    test::TestWorld world;
    const Ref<Camera> camera = Spawn("Camera")->Add<Camera>();
    camera->Owner()->SetEuler({46, 0, 0});
    const Vec3 ahead = camera->Owner()->Forward() * 20.f;
    camera->lensShift = {0, -0.2f};
    const Vec3 onScreen = camera->WorldToScreen(ahead);
    EXPECT_NEAR(onScreen.x, Screen::Width() / 2.f, 0.01f);
    // The shift is added in the range -1 to 1, so the centre moves to (1 - 0.2) / 2 = 0.4 of the
    // height.
    EXPECT_NEAR(onScreen.y, Screen::Height() * 0.4f, 0.01f);
}

TEST(Camera, ANarrowScreenSeesTheSameWidth) {
    test::TestWorld world;
    const Ref<Camera> camera = Spawn("Camera")->Add<Camera>();
    const float leftEdge = camera->ScreenToWorld({0, 0, 10}).x;
    Screen::SetSize({400, 1000});
    // The left edge at depth 10 stays where it was, so a narrower screen must change the vertical
    // view instead.
    EXPECT_NEAR(camera->ScreenToWorld({0, 0, 10}).x, leftEdge, 0.001f);
}

TEST(Camera, TheMainOneIsFoundBeforeItsHooksHaveRun) {
    struct Asker : Component {
        Ref<Camera> found;
        void OnCreate() override { found = Camera::Main(); }
    };
    // Declared before the world because its constructor builds the scene and fills them in.
    Ref<Asker> asker;
    Ref<Camera> main;
    test::TestWorld world([&](Ref<Object> root) {
        // The preview comes first but draws to a picture of its own size, so it must not be taken
        // for the main camera. That one is added after the asker, whose OnCreate runs before the
        // camera's hooks.
        root->AddChild("Preview")->Add<Camera>()->pictureSize = {64, 64};
        asker = root->AddChild("Asker")->Add<Asker>();
        main = root->AddChild("Camera")->Add<Camera>();
    });
    EXPECT_EQ(asker->found, main);
}

}  // namespace
}  // namespace engine
