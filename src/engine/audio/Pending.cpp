#include "engine/audio/Audio.h"
namespace engine {
void Audio::Advance(float) {}
}  // namespace engine
