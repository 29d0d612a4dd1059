#pragma once

#include "engine/ui/Sprite.h"
#include "progression/panels/GamePanel.h"

namespace game {

class AudioManager;

/// The three sound switches and the publisher's links. It starts hidden, and the scene binds every public method.
class SettingsPanel final : public GamePanel {
public:
    /// The icons beside the switches.
    Ref<Image> sfxImage, vibrationImage, musicImage;
    Ref<Image> sfxToggleImage, musicToggleImage, vibrationToggleImage;
    Sprite soundOnSprite, soundOffSprite, vibrationOnSprite, vibrationOffSprite, musicOnSrite, musicOffSprite;
    Sprite toggleOnImage, toggleOffImage;
    /// Anchored at the middle of their switches, and moved 50 to either side.
    Ref<UIRect> handleVibration, handleSfx, handleMusic;
    Ref<Text> emailTxt;
    Ref<Object> btnOppoMore;

    SettingsPanel();

    void OnSFXButtonClicked() { Toggle(Effects()); }
    void OnVibtarionButtonClicked() { Toggle(Vibration()); }
    void OnMusicButtonClicked() { Toggle(Music()); }
    void OnCloseSettingsButtonClicked();
    void OnBtnUserAgreement();
    void OnPrivacySettingsButtonClicked();
    void OnBtnOppoMoreClick();

private:
    struct Switch {
        bool (AudioManager::*isOn)() const;
        void (AudioManager::*set)(bool);
        Ref<Image> icon;
        Sprite onIcon, offIcon;
        Ref<Image> background;
        Ref<UIRect> knob;
    };

    void OnShown() override;

    Switch Effects() const;
    Switch Vibration() const;
    Switch Music() const;
    void Paint(const Switch& setting, bool on) const;
    void Toggle(const Switch& setting);
};

}  // namespace game
