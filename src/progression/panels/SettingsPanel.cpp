/*
 * Draws the three switches from the audio manager's settings and changes those settings when one
 * is pressed. `Effects`, `Vibration` and `Music` each describe a switch as a getter, a setter and
 * its widgets, so that `OnShown`, `Paint` and `Toggle` serve all three with the same code. The
 * panel keeps no copy of a setting: `AudioManager` is asked at each showing and each press.
 */
#include "progression/panels/SettingsPanel.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/IfPresent.h"
#include "engine/ui/Widgets.h"
#include "platform/bridge/OrvoManager.h"
#include "progression/panels/Rewards.h"
#include "progression/panels/ToggleKnob.h"

namespace game {

// As `closesNativeAd` is false, hiding the panel leaves the native advertisement up, and
// `OnCloseSettingsButtonClicked` has to close it.
SettingsPanel::SettingsPanel() : GamePanel({.nativeShare = 0.7f, .closesNativeAd = false}) {}

// The order must follow the fields of `Switch`: getter, setter, icon, its on and off sprites,
// background, knob. Swapping the two sprites would still compile and show the opposite state.
SettingsPanel::Switch SettingsPanel::Effects() const {
    return {&AudioManager::SFX, &AudioManager::SetSFX, sfxImage, soundOnSprite,
            soundOffSprite,     sfxToggleImage,        handleSfx};
}

SettingsPanel::Switch SettingsPanel::Vibration() const {
    return {&AudioManager::Vibration, &AudioManager::SetVibration, vibrationImage, vibrationOnSprite,
            vibrationOffSprite,       vibrationToggleImage,        handleVibration};
}

SettingsPanel::Switch SettingsPanel::Music() const {
    return {&AudioManager::Music, &AudioManager::SetMusic, musicImage, musicOnSrite,
            musicOffSprite,       musicToggleImage,        handleMusic};
}

void SettingsPanel::OnShown() {
    for (const Switch& setting : {Effects(), Vibration(), Music()}) {
        const bool on = std::invoke(setting.isOn, *AudioManager::Instance());
        Paint(setting, on);
        // The knob is placed without a slide, since opening the panel changes no setting.
        ToggleKnob::Place(setting.knob, on);
    }

    const auto publisher = OrvoManager::Instance();
    const std::string email = publisher->GetKestEmail();
    SetLabel(emailTxt, email);
    // An address of nothing but blanks counts as none, and its label is hidden.
    SetShown(emailTxt, !Trimmed(email).empty());
    SetShown(btnOppoMore, publisher->GetChannel() == "oppo");
}

// Icon and background are optional, each on its own. The icon's sprites belong to the switch,
// while the background's pair is shared by all three.
void SettingsPanel::Paint(const Switch& setting, bool on) const {
    if (setting.icon) setting.icon->sprite = on ? setting.onIcon : setting.offIcon;
    if (setting.background) setting.background->sprite = on ? toggleOnImage : toggleOffImage;
}

void SettingsPanel::Toggle(const Switch& setting) {
    AudioManager& audio = *AudioManager::Instance();
    // The new state is the opposite of what the manager holds now, not of what is drawn. With
    // sound on, `isOn` gives true, so `on` is false: the off sprites are painted, the knob slides
    // to -50 and false is stored.
    const bool on = !std::invoke(setting.isOn, audio);
    Paint(setting, on);
    ToggleKnob::Slide(setting.knob, on);
    std::invoke(setting.set, audio, on);
}

void SettingsPanel::OnCloseSettingsButtonClicked() {
    // The advertisement is closed here because the base class won't do it for this panel.
    Rewards::CloseNativeAd();
    Hide();
}

void SettingsPanel::OnBtnUserAgreement() {
    constexpr int CoinsPerPress = 1000;
    OrvoManager::Instance()->OpenUserAgreement();
    Rewards::GrantCoins(CoinsPerPress);
    Log::Error("当前金币：{0}", FloatText(GameManager::Instance()->CoinAmount()));
}

void SettingsPanel::OnPrivacySettingsButtonClicked() { OrvoManager::Instance()->OpenPrivacyPolicy(); }

void SettingsPanel::OnBtnOppoMoreClick() { OrvoManager::Instance()->OpenOppoMore(); }

}  // namespace game
