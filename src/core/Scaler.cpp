#include "core/Scaler.h"

#include <cmath>

namespace game {

void Scaler::OnStart() { restScale = Owner()->LocalScale(); }

void Scaler::OnFrame() {
    if (pause) {
        // Moving the start time along keeps the sine at zero until the pause ends.
        time = Time::Now();
        return;
    }
    const float factor = scaleAmount * static_cast<float>(std::abs(std::sin((Time::Now() - time) * speed)));
    Owner()->SetLocalScale(restScale + axis * factor);
}

}  // namespace game
