#pragma once

#include "core/Game.h"

namespace game {

/// Types out the `Text` on its object, once.
class LetterByLetterText final : public Component {
public:
    float letterDelay = 0.1f;

private:
    void OnStart() override;
    Routine Reveal(Ref<Text> label, std::string fullText);
};

}  // namespace game
