/*
 * Gives BeginFrame and ReleaseAll empty bodies that change no input state.
 */
#include "engine/input/Input.h"
namespace engine {
void Input::BeginFrame() {}
void Input::ReleaseAll() {}
}  // namespace engine
