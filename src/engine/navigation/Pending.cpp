/*
 * Defines the engine's side of navigation as functions that do nothing.
 */
#include "engine/navigation/Navigation.h"
namespace engine {
void Navigation::Step(float) {}
void Navigation::Bake(Ref<Object>) {}
}  // namespace engine
