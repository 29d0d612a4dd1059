#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/NativeBridge.h"

// The records that cross the bridge as JSON. The names of their fields are the keys, as the Android side spells them.
namespace game::Orvo {

// Both exist for the records that the end of Records.cpp lists.

/// A blank text, or an absent key, gives the defaults. Throws when the text is no such record.
template <class Record>
Record FromJson(std::string_view text);
template <class Record>
std::string ToJson(const Record& record);

struct Error {
    std::string errMsg;
    std::string errCode;
    std::string err_code;

    const std::string& GetErrMsg() const { return errMsg; }
    /// The Android side uses either key.
    const std::string& GetErrCode() const { return err_code.empty() ? errCode : err_code; }
    std::string ToString() const { return ToJson(*this); }
};

struct UpdateInfo {
    enum class UpdateFlags { None, Force, Optional };

    std::string server;
    std::string progressType;
    std::string flag;
    std::string downurl;
    std::string domain;
    std::string resultCode;
    std::string notifyIcon;
    std::string version;
    std::string tips;

    UpdateFlags UpdateFlag() const;
    bool CanUpdate() const;
    std::string GetDownurl() const { return UpdateFlag() == UpdateFlags::None ? "" : downurl; }
    std::string GetVersion() const { return UpdateFlag() == UpdateFlags::None ? "" : version; }
    const std::string& GetServer() const { return server; }
    const std::string& GetProgressType() const { return progressType; }
    const std::string& GetDomain() const { return domain; }
    const std::string& GetResultCode() const { return resultCode; }
    const std::string& GetNotifyIcon() const { return notifyIcon; }
    const std::string& GetTips() const { return tips; }
    std::string ToString() const { return ToJson(*this); }
};

struct PermissionItem {
    std::string permission;
    int grantResult = -1;
};

struct Permission {
    int requestCode = 0;
    /// 0 means granted.
    int status = -1;
    std::vector<PermissionItem> list;
};

/// Screen pixels from the top left corner.
struct SafeArea {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    std::string ToString() const { return ToJson(*this); }
};

struct Msg {
    std::string title;
    std::string subtitle;
    std::string body;
    std::string img;
};

struct PushBody {
    Msg msg;
    engine::TextMap extra;
};

struct PushPolicy {
    std::string start_time;
};

struct SocialUserInfo {
    std::string openid;
    std::string accesstoken;
    std::string nickname;
    std::string headimgUrl;
    /// The reply's whole JSON text.
    std::string userInfo;

    const std::string& GetOpenId() const { return openid; }
    const std::string& GetAccessToken() const { return accesstoken; }
    const std::string& GetNickName() const { return nickname; }
    const std::string& GetHeadImgUrl() const { return headimgUrl; }
    const std::string& GetUserInfo() const { return userInfo; }
    /// Empty when the reply lacks the key.
    std::string GetValueByKey(std::string_view key) const;
    std::string ToString() const { return ToJson(*this); }
};

struct PurchaseInfo {
    std::string orderId;
    int payId = 0;
    int price = 0;
    std::string giftId;
    std::string giftType;
    std::string levelId;
    std::string tokenType;
    std::string userdata;
    std::string payPush;
};

struct ChargeInfo {
    std::string orderId;
    int payStatus = 0;
    int isReplenish = 0;
};

struct GameSystemShareInfo {
    std::string sharePos;
    std::string shareLoginId;
    std::string imageUrl;
    std::string title;
    std::string imageUrlId;
    std::string shareGiftInfo;

    std::string ToString() const { return ToJson(*this); }
};

// The SDK's features that this game does not use: privacy page, location and promotion of other games.

struct PrivacyConfig {
    std::string company;
    std::string title = "隐私政策";
    std::string headerBgColor = "#1E90FF";
    bool isShowHeader = true;
};

struct Location {
    std::string city, country_code, country_name, latitude, longitude, province;
};

struct LocationInfo {
    std::string ip;
    std::optional<Location> location;
};

struct GameConfig {
    std::string orvoAdFlag, config, cash, late_config, level_config;
};

struct PushListItem {
    std::string gameIntroduce, pushAppID, extraData, openPath, icon, gameStar, plist, gameName, param, pushImage, extra,
        id, open, placement;
};

struct PushConfig {
    std::optional<GameConfig> gameConfig;
    std::vector<PushListItem> splashList, moregameList, plaquetimesList, fungameList, moregroupList, hotgameList;
    std::string projectStatus, plaqueRate;
    std::vector<PushListItem> bannerList, plaqueList, iconList, topList, grouppageList, bottomList, videoList;
    std::string projectVer;
};

/// What an operation of the SDK asks of the phone.
struct OrvoVersionAttribute {
    std::string MinKestAndroidVersion;
    double MinAndroidOSVersion = 0;
    std::string WebGLMethod;
    bool IsSupportWebGL = false;
};

struct AssemblyCreate {};
struct IosBridge {};

}  // namespace game::Orvo
