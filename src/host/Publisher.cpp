/*
 * Answers the game's bridge calls from the method table and plays rewarded videos as timed
 * replies. Static and activity calls end in the same lookup, and the method found works on this
 * object's settings, device and flags. Opening an advertisement only queues a reply, which a later
 * Poll posts as a message once its time has passed.
 */
#include "host/Publisher.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "host/PublisherMethods.h"
#include "host/Settings.h"

namespace host {
namespace {

using namespace engine;

constexpr std::string_view BridgeClass = "com.sornet.game.AndroidBridge";
constexpr std::string_view SecureSettingsClass = "android.provider.Settings$Secure";

constexpr std::array RewardedPlacements{"coin_mfzs", "level_up_mfzs", "upgrade_dj_mfzs", "add_energy_mfzs", "home_mfzs",
                                        "shop_mfzs", "skin_mfzs",     "double_mfzs",     "fast_mfzs",       "buff_mfzs",
                                        "dj_mfzs",   "box_mfzs",      "gift_mfzs",       "pass_mfzs",       "role_mfz"};
constexpr std::array OtherPlacements{"level_up",     "level_win",     "level_fail",     "game_win", "game_fail",
                                     "activity_win", "activity_fail", "active_plaqueA", "banner",   "load_msg"};

bool Lists(const auto& placements, std::string_view placement) {
    return std::ranges::find(placements, placement) != placements.end();
}

}  // namespace

bool Publisher::HasClass(std::string_view className) const {
    return className == BridgeClass || className == SecureSettingsClass;
}

bool Publisher::HasActivity(std::string_view fieldName) const { return fieldName == "currentActivity"; }

BridgeValue Publisher::CallStatic(std::string_view className, std::string_view method,
                                  const BridgeArguments& arguments) {
    if (!HasClass(className)) throw Error(fmt::format("The publisher has no class {}", className));
    return CallActivity(method, arguments);
}

BridgeValue Publisher::CallActivity(std::string_view method, const BridgeArguments& arguments) {
    // The lookup throws for an unknown name or unfitting arguments, so it comes before `onCall`,
    // which then hears accepted calls only.
    const PublisherMethod& found = FindPublisherMethod(method, arguments);
    if (onCall) onCall({std::string(method), arguments});
    // An empty function marks a method with nothing to do, and calling it would throw. The caller
    // gets null instead.
    return found ? found(*this, arguments) : BridgeValue();
}

bool Publisher::IsAdReady(std::string_view placement) const {
    const bool known = Lists(RewardedPlacements, placement) || Lists(OtherPlacements, placement);
    return known && !Lists(settings.notReady, placement);
}

void Publisher::OpenAd(const std::string& placement) {
    using enum PublisherSettings::VideoReply;
    if (!Lists(RewardedPlacements, placement) || settings.videoReply == None) return;
    const int result = settings.videoReply == Success ? 0 : 1;
    // Doubled braces are literal ones to fmt. For "home_mfzs" with the Success reply the text is
    // {"adName":"home_mfzs","adResult":0}.
    playing.push_back(
        {Time::Real() + settings.videoSeconds, fmt::format(R"({{"adName":"{}","adResult":{}}})", placement, result)});
}

void Publisher::Poll() {
    // The time is read once, so the posting loop and the erasure agree on which videos have ended,
    // and none is dropped without its reply.
    const auto hasEnded = [now = Time::Real()](const Video& video) { return video.endsAt <= now; };
    for (const Video& video : playing) {
        if (hasEnded(video)) Messages::Post("ADManager", "VideoCallBack", video.reply);
    }
    std::erase_if(playing, hasEnded);
}

}  // namespace host
