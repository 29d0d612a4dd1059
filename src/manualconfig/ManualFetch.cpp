// The manual store's request, and the reading of its answer.

#include <nlohmann/json.hpp>

#include <cctype>
#include <cmath>
#include <limits>

#include "engine/net/Http.h"
#include "engine/services/Device.h"
#include "manualconfig/RemoteConfigManagerManual.h"
#include "platform/sdk/Json.h"
#include "tuning/TuningRanges.h"

namespace game {
namespace {

using Orvo::Json;

constexpr float NoTimeout = 0;

/// Empty when no service is set. The value of "dbg" is {"reporting_disabled":true} in Base64.
std::string RequestAddress(std::string_view token, std::string_view deviceID) {
    std::string service = Services::GetDevice().Setting("manualConfigUrl");
    if (service.empty()) return {};
    if (service.ends_with('/')) service.pop_back();
    return fmt::format(
        "{}{}/qbappeverytime?cv=V4&ti={}&av=3.18&sv=3.0.1&ua=ANDROID&dbg=eyJyZXBvcnRpbmdfZGlzYWJsZWQiOnRydWV9&di={}",
        service.find("://") == std::string::npos ? "https://" : "", service, PercentEncoded(token),
        PercentEncoded(deviceID));
}

/// Null unless `holder` is an object with that member.
const Json* Member(const Json& holder, const char* name) {
    const auto found = holder.find(name);
    return found == holder.end() ? nullptr : &*found;
}

/// The member that holds the values, if the answer has one.
const Json* Configuration(const Json& root) {
    const Json* res = Member(root, "res");
    if (root.is_primitive() || (res && res->is_primitive())) throw Error("The remote configuration is garbled");
    return res ? Member(*res, "o_conf") : nullptr;
}

/// A number, or a text that holds one. Anything else reads as 0, and so does a number that does not fit.
template <class Number>
Number Converted(const Json& value) {
    double number = 0;
    if (value.is_number()) number = value.get<double>();
    if (value.is_string()) number = ParseDouble(value.get<std::string>()).value_or(0);
    if constexpr (std::is_integral_v<Number>) number = std::trunc(number);
    const bool fits = number >= std::numeric_limits<Number>::lowest() && number <= std::numeric_limits<Number>::max();
    return fits ? static_cast<Number>(number) : 0;
}

/// Any plain value is on, 0 included, unless it is empty or says "false".
template <>
bool Converted<bool>(const Json& value) {
    if (value.is_structured()) return false;
    std::string text = Orvo::PlainText(value);
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return !text.empty() && Trimmed(text) != "false";
}

template <>
std::vector<int> Converted<std::vector<int>>(const Json& value) {
    if (value.is_number()) return IntList::Parse(fmt::format("{}", value.get<double>()));
    return IntList::Parse(value.is_string() ? value.get<std::string>() : "");
}

/// Whether the answer carries a value under the key; null counts as none.
bool Carries(const Json& configuration, const char* key) {
    const Json* value = *key ? Member(configuration, key) : nullptr;
    return value && !value->is_null();
}

struct AnswerKey {
    const char* name;
    void (*store)(const char* key, const Json& value);
};

/// A value that the game cannot use leaves the stored one as it was.
template <class Type, void (*Set)(const Type&)>
void StoreAs(const char* key, const Json& value) {
    const Type converted = Converted<Type>(value);
    if (!TuningRanges::Allows(key, converted)) {
        return Log::Warning("The remote configuration's {} is out of the range that the game can use", key);
    }
    Set(converted);
}

constexpr AnswerKey AnswerKeys[] = {
#define MANUAL_VALUE(Type, Property, savedKey, answerKey, fallback) \
    {answerKey, StoreAs<Type, RemoteConfigManagerManual::Set##Property>},
#define MANUAL_LIST(Property, savedKey, answerKey, fallback) \
    MANUAL_VALUE(std::vector<int>, Property, savedKey, answerKey, fallback)
#include "manualconfig/ManualValues.def"
};

}  // namespace

void RemoteConfigManagerManual::FetchLocalDeviceData(std::string_view deviceID) {
    Log::Info("Fetching data...");
    jsonURL = RequestAddress(Services::GetDevice().Setting("manualConfigToken"), deviceID);
    loggedURL = RequestAddress("", deviceID);
    Run(_GetAppConfig([self = Ref(this)](bool isConnected, const std::string& configStr) {
        if (!isConnected) return Log::Info("Connection Failed");
        self->OnValueFetched(configStr);
        SetIsFirstAppDataFetched(true);
    }));
}

Routine RemoteConfigManagerManual::_GetAppConfig(Completion action) {
    Log::Info("URL: {}", loggedURL);
    HttpRequest request{.url = jsonURL, .timeoutSeconds = NoTimeout};
    request.trustedCertificates = Services::GetDevice().Setting("trustedCertificates");
    HttpTransfer transfer(std::move(request));
    while (!transfer.IsDone()) co_await NextFrame();

    const HttpResponse& response = transfer.Response();
    Log::Info("___IsDone: True");
    Log::Info("___Bytes downloaded: {}", response.body.size());
    const bool succeeded = response.Succeeded() && !response.body.empty();
    action(succeeded, succeeded ? response.body : std::string());
}

void RemoteConfigManagerManual::OnValueFetched(const std::string& configJsonStr) {
    Log::Info("STR: {}", configJsonStr);
    const Json root = Trimmed(configJsonStr).empty() ? Json() : Orvo::ParseJson(configJsonStr);
    if (root.is_null()) return Log::Info("remote config is : Null");

    const Json* configuration = Configuration(root);
    if (!configuration) return;
    for (const AnswerKey& key : AnswerKeys) {
        if (Carries(*configuration, key.name)) key.store(key.name, configuration->at(key.name));
    }
    if (Carries(*configuration, "b_rest1_has_two_zones")) ApplyZoneCount();
}

}  // namespace game
