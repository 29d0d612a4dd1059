/*
 * Measures a UI rectangle within its outermost canvas and rescales the result to screen pixels.
 * ConvertNativeParam finds the canvas and works in canvas units; OnScreen then stretches those
 * figures to the real screen.
 */
#include "platform/sdk/NativeRect.h"

#include "engine/Application.h"
#include "engine/ui/UIRect.h"

namespace game::Orvo {

// With a window 1000 wide on a screen of 2000, x = 100 becomes 200. The window's sides must not be
// zero.
NativeRect NativeRect::OnScreen() const {
    const Vec2 screen(Screen::Size());
    const Vec2 scale = screen / Vec2(winWidth, winHeight);
    return {scale.x * width, scale.y * height, scale.x * x, scale.y * y, screen.x, screen.y};
}

Ref<Canvas> FindRootCanvas(Ref<UIRect> rect) {
    Ref<Canvas> root;
    // Climbs to the top without stopping at the first canvas, so the last one found is the
    // outermost.
    for (Ref<Object> object = rect ? rect->Owner() : nullptr; object; object = object->Parent()) {
        if (const auto canvas = object->Get<Canvas>()) root = canvas;
    }
    return root;
}

std::optional<NativeRect> ConvertNativeParam(Ref<UIRect> rect, const SdkLog& trace) {
    const Ref<Canvas> canvas = FindRootCanvas(rect);
    if (!canvas) return std::nullopt;

    const UIArea area = canvas->Get<UIRect>()->Area();
    // Brings the canvas into the rectangle's own space, whose origin is the pivot. If the window
    // then spans -300 to 700 across and -200 to 400 upwards, the pivot lies 300 from the left and
    // 400 from the top.
    const Mat4 canvasToRect = glm::inverse(rect->Owner()->WorldMatrix()) * canvas->Owner()->WorldMatrix();
    const Bounds window = Bounds{Vec3(area.min, 0), Vec3(area.max, 0)}.Transformed(canvasToRect);

    const NativeRect measured{rect->Size().x, rect->Size().y,  -window.min.x,
                              window.max.y,   window.Size().x, window.Size().y};
    trace("ConvertNativeParam: width:{} height:{} x:{} y:{} winWidth:{} winHeight:{}", FloatText(measured.width),
          FloatText(measured.height), FloatText(measured.x), FloatText(measured.y), FloatText(measured.winWidth),
          FloatText(measured.winHeight));
    return measured;
}

}  // namespace game::Orvo
