/*
 * Helpers and a fixture for UI tests: they build rects, widgets and canvases in a few words and
 * play touches into the input queue. AddWidget builds on AddRect, and AddStretched on AddWidget.
 * Finger and Tap queue touch events and then run the world, so a test can check the outcome right
 * after the call.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Widgets.h"
#include "support/TestWorld.h"

namespace test {

using namespace engine;

inline testing::AssertionResult IsNear(Vec2 actual, Vec2 expected, float tolerance = 0.01f) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is " << actual.x << ", " << actual.y;
}

inline Ref<UIRect> AddRect(Ref<Object> parent, Vec2 position, Vec2 size, Vec2 anchor = Vec2(0.5f)) {
    const Ref<UIRect> rect = (parent ? parent->AddChild("Rect") : Object::Create("Rect"))->Add<UIRect>();
    // Both anchors are one point, so the size delta is the rect's whole size.
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

template <class T>
Ref<T> AddWidget(Ref<Object> parent, Vec2 position, Vec2 size) {
    return AddRect(parent, position, size)->Owner()->Add<T>();
}

template <class T>
Ref<T> AddStretched(Ref<Object> parent) {
    const Ref<T> widget = AddWidget<T>(parent, Vec2(0), Vec2(0));
    // `template` is required because the type of `widget` depends on T.
    widget->template Get<UIRect>()->Stretch();
    return widget;
}

/// An empty world on a screen of the reference size, where a canvas unit is a pixel.
class UIFixture : public testing::Test {
protected:
    static inline const Vec2 Middle{540, 960};

    TestWorld world;

    UIFixture() { Screen::SetSize({1080, 1920}); }

    static Ref<Object> ScreenCanvas(int order = 0) {
        const Ref<Canvas> canvas = AddWidget<Canvas>({}, Vec2(0), Vec2(0));
        canvas->order = order;
        // Attached last, so that whatever this sets off finds the canvas with its order already
        // set. WorldCanvas does the same with its space, place and scale.
        canvas->Owner()->SetParent({});
        return canvas->Owner();
    }

    /// In front of a camera at the origin that looks along +z.
    static Ref<Object> WorldCanvas(Vec3 position) {
        // Canvases of one test share a single camera; another is spawned only when there is no
        // main one.
        if (!Camera::Main()) Spawn("Camera")->Add<Camera>();
        const Ref<Canvas> canvas = AddWidget<Canvas>({}, Vec2(0), Vec2(200));
        canvas->space = Canvas::Space::World;
        canvas->Owner()->SetLocalPosition(position);
        // 200 canvas units at 0.01 make a square 2 world units wide.
        canvas->Owner()->SetLocalScale(0.01f);
        canvas->Owner()->SetParent({});
        return canvas->Owner();
    }

    void Finger(TouchPhase phase, Vec2 point, int finger = 0) {
        Input::QueueTouch(finger, phase, point);
        world.Frames();
    }

    void Tap(Vec2 point, int finger = 0) {
        // No frame runs between press and release, so both reach the UI together, like a tap
        // shorter than a frame.
        Input::QueueTouch(finger, TouchPhase::Began, point);
        Finger(TouchPhase::Ended, point, finger);
    }
};

}  // namespace test
