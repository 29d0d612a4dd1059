/*
 * Gives two steps of `UISystem` empty bodies, so calling them does nothing.
 */
#include "engine/ui/UISystem.h"
namespace engine {
void UISystem::Layout() {}
void UISystem::ProcessInput() {}
}  // namespace engine
