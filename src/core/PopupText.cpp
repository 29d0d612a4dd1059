/*
 * Plays one animation, chosen by mode, and destroys the notice's object when it ends. OnStart
 * reads the mode and the times once, so they must be set before the first frame.
 */
#include "core/PopupText.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"

namespace game {

void PopupText::SetText(const std::string& text) { Get<Text>()->text = text; }

void PopupText::SetColor(Color color) { Get<Text>()->color = color; }

void PopupText::OnStart() {
    constexpr float Rise = 200;
    const auto fadeAndRemove = [this] {
        return Tween::Fade(Get<Text>(), 0, m_fadeDuration).OnComplete(this, &PopupText::Remove);
    };

    switch (m_mode) {
        case UIHelper::PopupMode::Normal: fadeAndRemove().Delay(m_delay); break;
        case UIHelper::PopupMode::WithSlideUp:
            // Here the delay is the length of the first rise, not a wait; the second rise runs
            // together with the fade.
            Tween::Sequence(Owner())
                .Append(Tween::MoveY(Owner(), 1, m_delay).Ease(Ease::OutCirc))
                .Append(fadeAndRemove())
                .Join(Tween::MoveY(Owner(), 2, m_fadeDuration).Ease(Ease::InCirc));
            break;
        case UIHelper::PopupMode::ZoomOutIn:
            Tween::Scale(Owner(), 1.5f, 0.15f).Loops(2, Loop::Yoyo).OnComplete(this, &PopupText::Remove);
            break;
        case UIHelper::PopupMode::MoveUp:
            // With the defaults this move would take 0.6 seconds, but the fade ends at 0.3 + 0.2 =
            // 0.5, so the notice goes while still rising.
            Tween::LocalMoveY(Owner(), Owner()->LocalPosition().y + Rise, 2 * m_delay);
            fadeAndRemove().Delay(m_delay);
            break;
    }
}

}  // namespace game
