#pragma once

#include "core/Game.h"
#include "engine/base/Color.h"

namespace game {

/// A star icon that pulses, and flashes its bar, when a flying star touches it. Its object carries the `Image` and a
/// `Trigger2D`.
class StarProgress final : public Component {
public:
    Ref<Image> progressImage;

private:
    void OnCreate() override;
    void OnTrigger2DEnter(Ref<Object> other) override;

    Ref<Image> image;
    Color originalColor, progressOriginalColor;
};

}  // namespace game
