#pragma once

#include <optional>

#include "core/Game.h"
#include "platform/sdk/SdkLog.h"

namespace game::Orvo {

/// A rectangle as the Android side wants it: counted from the top left corner of a window of the given size.
struct NativeRect {
    float width = 0;
    float height = 0;
    float x = 0;
    float y = 0;
    float winWidth = 0;
    float winHeight = 0;

    /// The same in screen pixels.
    NativeRect OnScreen() const;
};

/// The outermost canvas above the rectangle, or empty.
Ref<Canvas> FindRootCanvas(Ref<UIRect> rect);
/// Measures a rectangle against its root canvas; x and y are its pivot. Nothing when it is on no canvas.
std::optional<NativeRect> ConvertNativeParam(Ref<UIRect> rect, const SdkLog& trace);

}  // namespace game::Orvo
