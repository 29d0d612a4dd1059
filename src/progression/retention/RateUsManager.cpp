/*
 * Opens the store page named in the device settings, with the package name added as a query
 * parameter.
 */
#include "progression/retention/RateUsManager.h"

#include "engine/net/Http.h"
#include "engine/services/Device.h"

namespace game {

void RateUsManager::DirectlyOpen() {
    Device& device = Services::GetDevice();
    const std::string page = device.Setting("storePageUrl");
    if (page.empty()) return;

    // A page address that already has a query is extended with "&id=", any other with "?id=".
    const char separator = page.find('?') == std::string::npos ? '?' : '&';
    device.OpenUrl(fmt::format("{}{}id={}", page, separator, PercentEncoded(device.Setting("packageName"))));
}

}  // namespace game
