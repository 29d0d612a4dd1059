#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/base/Error.h"
#include "engine/services/Device.h"
#include "engine/services/NativeBridge.h"
#include "engine/services/Notifications.h"
#include "engine/services/RemoteTuning.h"

namespace test {

/// Records the calls, and answers what the test has set. As it comes, it is the channel "common", which grants rewards
/// at once; with another `channel` a rewarded video waits for `FinishVideo`.
class FakeBridge final : public engine::NativeBridge {
public:
    struct Call {
        /// Empty for a call on the activity.
        std::string className;
        std::string method;
        engine::BridgeArguments arguments;

        /// Shows each argument's kind: `openYsAd("load_msg", 716, 5L, 2.5D, true, {key:value}, null)`.
        std::string Text() const {
            std::vector<std::string> texts;
            for (const auto& argument : arguments) texts.push_back(std::visit(Describe(), argument));
            return fmt::format("{}({})", method, fmt::join(texts, ", "));
        }
    };

    bool android = true;
    bool hasActivity = true;
    std::set<std::string, std::less<>> classes{"com.sornet.game.AndroidBridge"};

    std::string channel = "common";
    std::map<std::string, std::string> switches{{"jg", "600"}, {"cp", "0"}};
    std::set<std::string> notReady;
    /// By method, before all of the above. A method without an answer answers null.
    std::map<std::string, engine::BridgeValue, std::less<>> answers{{"isSupportExit", false}};

    std::vector<Call> calls;

    /// The texts of the calls of one method.
    std::vector<std::string> CallsOf(std::string_view method) const {
        std::vector<std::string> texts;
        for (const Call& call : calls) {
            if (call.method == method) texts.push_back(call.Text());
        }
        return texts;
    }

    /// The texts of the calls since last taken, without the SDK's log lines.
    std::vector<std::string> TakeCalls() {
        std::vector<std::string> texts;
        for (const Call& call : std::exchange(calls, {})) {
            if (call.method != "d") texts.push_back(call.Text());
        }
        return texts;
    }

    /// The reply to a rewarded video, delivered in the next frame.
    static void FinishVideo(std::string_view placement, bool watched = true) {
        engine::Messages::Post("ADManager", "VideoCallBack",
                               fmt::format(R"({{"adName":"{}","adResult":{}}})", placement, watched ? 0 : 1));
    }

    bool IsAndroid() const override { return android; }
    bool HasClass(std::string_view className) const override { return classes.contains(className); }
    bool HasActivity(std::string_view fieldName) const override {
        return hasActivity && fieldName == "currentActivity";
    }

    engine::BridgeValue CallStatic(std::string_view className, std::string_view method,
                                   const engine::BridgeArguments& arguments) override {
        calls.push_back({std::string(className), std::string(method), arguments});
        if (const auto answer = answers.find(method); answer != answers.end()) return answer->second;
        if (method == "getChannel") return channel;
        if (method == "getConfigSorplayValue") return switches[std::get<std::string>(arguments.at(0))];
        if (method == "isAdReady") return !notReady.contains(std::get<std::string>(arguments.at(0)));
        return {};
    }
    engine::BridgeValue CallActivity(std::string_view method, const engine::BridgeArguments& arguments) override {
        return CallStatic({}, method, arguments);
    }

private:
    struct Describe {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(const std::string& text) const { return '"' + text + '"'; }
        std::string operator()(int32_t number) const { return fmt::format("{}", number); }
        std::string operator()(int64_t number) const { return fmt::format("{}L", number); }
        std::string operator()(double number) const { return fmt::format("{}D", number); }
        std::string operator()(bool flag) const { return flag ? "true" : "false"; }
        std::string operator()(const engine::TextMap& map) const {
            std::vector<std::string> entries;
            for (const auto& [key, value] : map) entries.push_back(fmt::format("{}:{}", key, value));
            return fmt::format("{{{}}}", fmt::join(entries, ","));
        }
    };
};

/// Holds the defaults, and whatever the test sets: `tuning.Set("I_NIGHT_DURATION", 120)`,
/// `tuning.Set<std::string>("S_DAY_COOLDOWN", "5;5")`.
class FakeTuning final : public engine::RemoteTuning {
public:
    using RemoteTuning::AnnounceInitialized;
};

class FakeNotifications final : public engine::Notifications {
public:
    struct Scheduled {
        engine::Notification notification;
        /// A Unix time when scheduled by date, else a delay.
        double seconds = 0;
        bool byDate = false;
        bool repeat = false;
    };

    /// What a request is answered with.
    Permission answer = Permission::Granted;
    Permission permission = Permission::NotRequested;
    std::vector<engine::NotificationChannel> channels;
    std::map<int, Scheduled> scheduled;
    std::vector<int> cancelledDelivered;

    void RequestPermission() override { permission = answer; }
    Permission CurrentPermission() const override { return permission; }
    void Initialize(const engine::NotificationChannel& channel) override { channels.push_back(channel); }
    void ScheduleAt(const engine::Notification& notification, double unixSeconds) override {
        scheduled[notification.id] = {notification, unixSeconds, true, false};
    }
    void ScheduleAfter(const engine::Notification& notification, double seconds, bool repeat) override {
        scheduled[notification.id] = {notification, seconds, false, repeat};
    }
    void CancelScheduled(int id) override { scheduled.erase(id); }
    void CancelDelivered(int id) override { cancelledDelivered.push_back(id); }
};

/// A setting that the test has not set is empty.
class FakeDevice final : public engine::Device {
public:
    std::map<std::string, std::string, std::less<>> settings;
    std::string identifier = "test-device";
    std::vector<std::string> openedUrls;

    std::string Setting(std::string_view name) const override {
        const auto found = settings.find(name);
        return found != settings.end() ? found->second : std::string();
    }
    std::string UniqueIdentifier() const override { return identifier; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
};

/// The outside world of a test. It must outlive the engine, so it stands before the world:
///
///     FakeServices services;
///     TestWorld world{assemble, services.Options()};
struct FakeServices {
    FakeBridge bridge;
    FakeTuning tuning;
    FakeNotifications notifications;
    FakeDevice device;

    engine::EngineOptions Options(std::filesystem::path dataFolder = {}) {
        engine::EngineOptions options;
        options.dataFolder = std::move(dataFolder);
        options.services = {&bridge, &tuning, &notifications, &device};
        return options;
    }
};

}  // namespace test
