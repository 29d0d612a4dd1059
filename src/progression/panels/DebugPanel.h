#pragma once

#include "core/Game.h"
#include "engine/ui/Sprite.h"

namespace game {

/// For developers: the device identifier, and free coins. It starts hidden, and the scene binds its four handlers.
class DebugPanel final : public Component {
public:
    /// The rewarded-video switch, which is always on.
    Ref<Image> rvToggleImage;
    Sprite toggleOnImage;
    Ref<UIRect> handleRv;
    Ref<InputField> deviceIDField;

    /// The saved one, or else the device's.
    static std::string DeviceID();
    static void SetDeviceID(std::string_view value);
    /// 32 hexadecimal digits.
    static std::string GetDeviceID();

    void OnCloseSettingsButtonClicked() { SetActive(false); }
    void OnRVButtonClicked();
    void AddMoney(int value);
    /// Saves what stands in the field.
    void OnReadConfig();

private:
    void OnEnable() override;
};

}  // namespace game
