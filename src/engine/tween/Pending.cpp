#include "engine/tween/Tween.h"
namespace engine {
void Tween::AdvanceAll(float) {}
}  // namespace engine
