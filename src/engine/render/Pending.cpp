#include "engine/render/Renderer.h"
namespace engine {
void BeginRenderFrame() {}
}  // namespace engine
