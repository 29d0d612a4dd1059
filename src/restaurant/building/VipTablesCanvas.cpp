/*
 * Makes a world-space canvas face the camera and draw on top; other canvases stay unchanged.
 */
#include "restaurant/building/VipTablesCanvas.h"

#include "engine/ui/UIRect.h"

namespace game {

void VipTablesCanvas::OnCreate() {
    const auto canvas = Get<Canvas>();
    if (canvas->space == Canvas::Space::World) canvas->facesCamera = canvas->onTop = true;
}

}  // namespace game
