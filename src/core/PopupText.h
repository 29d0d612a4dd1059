#pragma once

#include "core/UIHelper.h"
#include "engine/base/Color.h"

namespace game {

/// A notice on an object with a `Text`. It animates from its first frame and destroys its object at the end.
class PopupText final : public Component {
public:
    float m_fadeDuration = 0.2f;
    float m_delay = 0.3f;
    UIHelper::PopupMode m_mode = UIHelper::PopupMode::Normal;

    void SetText(const std::string& text);
    void SetColor(Color color);
    void SetDelay(float delay) { m_delay = delay; }
    void SetMode(UIHelper::PopupMode mode) { m_mode = mode; }
    void SetScale(float scale) { Owner()->SetLocalScale(scale); }

private:
    void OnStart() override;

    void Remove() { Destroy(Owner()); }
};

}  // namespace game
