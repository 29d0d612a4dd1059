/*
 * Converts records to and from JSON through one table per record, which pairs each key with its
 * member. `FromJson` parses the text and `Read` walks the table recursively, choosing a conversion
 * by the member's type; `Written` walks the same table the other way for `ToJson`. A new record
 * needs a `RECORD` row before its first use, and an instantiation at the end for each direction it
 * is used in.
 */
#include "platform/sdk/Records.h"

#include <nlohmann/json.hpp>

#include <tuple>

#include "platform/sdk/ADParam.h"
#include "platform/sdk/Json.h"
#include "platform/sdk/Replies.h"

namespace game::Orvo {
namespace {

/// A record's keys and members, in the order in which they are written.
template <class Record>
constexpr auto Fields = nullptr;

#define FIELD(name) std::pair(#name, &Record::name)
// `Record` is an alias inside the lambda so that `FIELD`, which is given no type, can name the
// member. A type without a row keeps `nullptr` and fails to compile in `std::apply`.
#define RECORD(Type, ...)                    \
    template <>                              \
    constexpr auto Fields<Type> = [] {       \
        using Record = Type;                 \
        return std::make_tuple(__VA_ARGS__); \
    }()

RECORD(Error, FIELD(errMsg), FIELD(errCode), FIELD(err_code));
RECORD(ADParam, FIELD(palatformName), FIELD(msg), FIELD(adName), FIELD(adPos), FIELD(adType), FIELD(adSourceType),
       FIELD(adResult), FIELD(code), FIELD(ecpm), FIELD(isPlayAgain), FIELD(rewardStatus), FIELD(tradeId), FIELD(sid),
       FIELD(openType), FIELD(status), FIELD(error));
RECORD(UpdateInfo, FIELD(server), FIELD(progressType), FIELD(flag), FIELD(downurl), FIELD(domain), FIELD(resultCode),
       FIELD(notifyIcon), FIELD(version), FIELD(tips));
RECORD(PermissionItem, FIELD(permission), FIELD(grantResult));
RECORD(Permission, FIELD(requestCode), FIELD(status), FIELD(list));
RECORD(SafeArea, FIELD(left), FIELD(top), FIELD(right), FIELD(bottom));
RECORD(Msg, FIELD(title), FIELD(subtitle), FIELD(body), FIELD(img));
RECORD(PushBody, FIELD(msg), FIELD(extra));
RECORD(PushPolicy, FIELD(start_time));
RECORD(SocialUserInfo, FIELD(openid), FIELD(accesstoken), FIELD(nickname), FIELD(headimgUrl), FIELD(userInfo));
RECORD(PurchaseInfo, FIELD(orderId), FIELD(payId), FIELD(price), FIELD(giftId), FIELD(giftType), FIELD(levelId),
       FIELD(tokenType), FIELD(userdata), FIELD(payPush));
RECORD(ChargeInfo, FIELD(orderId), FIELD(payStatus), FIELD(isReplenish));
RECORD(GameSystemShareInfo, FIELD(sharePos), FIELD(shareLoginId), FIELD(imageUrl), FIELD(title), FIELD(imageUrlId),
       FIELD(shareGiftInfo));

#undef RECORD
#undef FIELD

template <class T>
constexpr bool IsOptional = requires(T value) {
    value.has_value();
};
template <class T>
constexpr bool IsList = requires(T value) {
    value.emplace_back();
};

void RequireKind(bool holds) {
    if (!holds) throw engine::Error("The JSON text holds a value of another kind than its record");
}

template <class T>
void Read(const Json& json, T& value) {
    if constexpr (std::same_as<T, int>) {
        // A number in quotes is refused here, while a text member below also takes a bare number
        // or a boolean.
        RequireKind(json.is_number());
        value = ToInt(json.get<double>());
    } else if constexpr (std::same_as<T, std::string>) {
        RequireKind(json.is_primitive());
        value = PlainText(json);
    } else if constexpr (IsOptional<T>) {
        Read(json, value.emplace());
    } else if constexpr (IsList<T>) {
        RequireKind(json.is_array());
        for (const Json& item : json) Read(item, value.emplace_back());
    } else {
        RequireKind(json.is_object());
        const auto readField = [&](const auto& field) {
            const auto member = json.find(field.first);
            // An absent or null key leaves the member's initial value, so a `Permission` read from
            // `{}` keeps `status` at -1. Keys outside the table are ignored.
            if (member != json.end() && !member->is_null()) Read(*member, value.*field.second);
        };
        std::apply([&](const auto&... field) { (readField(field), ...); }, Fields<T>);
    }
}

// Has no branch for lists, as `Read` has none for `TextMap`: `Permission` can only be read and
// `PushBody` only written.
template <class T>
Json Written(const T& value) {
    if constexpr (std::same_as<T, int> || std::same_as<T, std::string>) {
        return value;
    } else if constexpr (std::same_as<T, TextMap>) {
        // Parsing the flat text again nests the map as JSON; assigned as it is, it would become
        // one quoted string.
        return ParseJson(FlatJson(value));
    } else if constexpr (IsOptional<T>) {
        return value ? Written(*value) : Json();
    } else {
        Json object = Json::object();
        std::apply([&](const auto&... field) { ((object[field.first] = Written(value.*field.second)), ...); },
                   Fields<T>);
        return object;
    }
}

}  // namespace

UpdateInfo::UpdateFlags UpdateInfo::UpdateFlag() const {
    if (flag == "2") return UpdateFlags::Optional;
    return flag == "1" ? UpdateFlags::Force : UpdateFlags::None;
}

// Both getters give an empty text unless the flag is "1" or "2", so flag "0" with a version and an
// address is no update.
bool UpdateInfo::CanUpdate() const { return !IsBlank(GetVersion()) && !IsBlank(GetDownurl()); }

std::string SocialUserInfo::GetValueByKey(std::string_view key) const {
    if (IsBlank(userInfo)) return {};
    const Json json = ParseJson(userInfo);
    // `find` answers `end()` for JSON that is no object too, so an array gives the empty text.
    const auto member = json.find(std::string(key));
    return member == json.end() ? "" : PlainText(*member);
}

template <class Record>
Record FromJson(std::string_view text) {
    Record record;
    if (!IsBlank(text)) Read(ParseJson(text), record);
    return record;
}

template <class Record>
std::string ToJson(const Record& record) {
    return JsonText(Written(record));
}

// The header only declares both templates, so a use with a record that is not listed here fails to
// link.
template ADParam FromJson(std::string_view);
template Permission FromJson(std::string_view);
template SafeArea FromJson(std::string_view);
template SocialUserInfo FromJson(std::string_view);
template UpdateInfo FromJson(std::string_view);

template std::string ToJson(const ADParam&);
template std::string ToJson(const ChargeInfo&);
template std::string ToJson(const Error&);
template std::string ToJson(const GameSystemShareInfo&);
template std::string ToJson(const PurchaseInfo&);
template std::string ToJson(const PushBody&);
template std::string ToJson(const PushPolicy&);
template std::string ToJson(const SafeArea&);
template std::string ToJson(const SocialUserInfo&);
template std::string ToJson(const UpdateInfo&);

}  // namespace game::Orvo
