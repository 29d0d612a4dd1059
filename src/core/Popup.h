#pragma once

#include "core/Game.h"

namespace game {

/// One entry of the popup queue.
struct Popup {
    /// The panel; it may be destroyed while it is queued.
    Ref<Object> gameObject;
    /// True when the caller opened the panel itself, so that the queue only waits for it to close.
    bool isShown;

    Popup(Ref<Object> gameObject, bool isShown) : gameObject(gameObject), isShown(isShown) {}
};

}  // namespace game
