/*
 * Shows the device identifier in an editable field, saves what is typed there, and grants coins. A
 * saved identifier takes precedence over the one derived from Android, which is hashed before use.
 */
#include "progression/panels/DebugPanel.h"

#include "engine/services/NativeBridge.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Widgets.h"
#include "platform/sdk/Crypto.h"
#include "progression/panels/Rewards.h"
#include "progression/panels/ToggleKnob.h"

namespace game {

namespace {

constexpr char DeviceKey[] = "DeviceID";

}  // namespace

// The fallback is an ordinary argument, so the platform is queried on each call, even when a saved
// identifier wins.
std::string DebugPanel::DeviceID() { return Prefs::GetString(DeviceKey, GetDeviceID()); }
void DebugPanel::SetDeviceID(std::string_view value) { Prefs::SetString(DeviceKey, value); }

std::string DebugPanel::GetDeviceID() {
    NativeBridge& phone = Services::GetBridge();
    // Android's `Settings.Secure.getString` needs the activity's content resolver as its first
    // argument.
    const BridgeValue resolver = phone.CallActivity("getContentResolver", {});
    const BridgeValue answer =
        phone.CallStatic("android.provider.Settings$Secure", "getString", {resolver, std::string("android_id")});
    // A reply that is not text yields a null pointer here, and an empty string is hashed in its
    // place.
    const std::string* identifier = std::get_if<std::string>(&answer);
    return Crypto::Md5Hex(identifier ? *identifier : "");
}

void DebugPanel::OnEnable() {
    rvToggleImage->sprite = toggleOnImage;
    ToggleKnob::Place(handleRv, true);
    deviceIDField->label->text = DeviceID();
}

void DebugPanel::OnRVButtonClicked() {
    rvToggleImage->sprite = toggleOnImage;
    ToggleKnob::Slide(handleRv, true);
}

void DebugPanel::AddMoney(int value) { Rewards::GrantCoins(value); }

void DebugPanel::OnReadConfig() { SetDeviceID(deviceIDField->label->text); }

}  // namespace game
