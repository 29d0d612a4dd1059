#pragma once

#include "content/Content.h"

namespace content {

/// The `AudioManager` with its sources, mixer groups and clips.
Ref<Object> MakeAudioManager();

}  // namespace content
