#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/Game.h"
#include "platform/sdk/Json.h"

namespace game {

/// Starts the publisher's SDK, and is the game's one entry to its switches, pages and accounts.
class OrvoManager final : public Component {
public:
    /// Takes (true, the server's answer). A failure is only logged.
    using LoginCallback = std::function<void(bool, const std::string&)>;

    static constexpr char UseLocalTimeKey[] = "KestTime_UseLocalTimeKey";

    // From the deployment's settings.
    std::string AppID;
    std::string AppKey;

    /// A start-up hook. Creates the persistent object with this, `KestAdsManager` and `KestGameModule`, once.
    static void Init();
    static Ref<OrvoManager> Instance() { return instance; }

    // The channel and its switches

    /// Seconds; nothing when the switch is no whole number.
    std::optional<int> GetSpecialOfferShowTime() const;
    /// Seconds; 0 means never.
    int GetCircleCutScreenTime() const;
    /// In lower case.
    std::string GetChannel() const;
    std::string GetKestEmail() const;
    std::string GetAppName() const;
    std::string GetAppId() const;
    std::string GetPid() const;
    int GetCurrentPlatform() const;
    bool CheckOpenMoreActive() const;
    /// Throws when the interval is no number.
    bool CheckOpenCyclicCutScreenAd(float& time) const;

    // The publisher's pages

    void OpenUserAgreement();
    void OpenPrivacyPolicy();
    void OpenOppoMore();
    void CloseAccount();

    // Texts that players type

    void WordFilterUpdate();
    std::string WordFilter(std::string_view sentence) const;
    /// Masks the text, and answers whether that changed it.
    bool TryGetExistSensitiveName(std::string& inputText) const;
    bool TryGetEmoji(std::string_view inputText) const;

    // The account

    std::string LoginId() const;
    void SetLoginId(std::string_view value);
    bool IsWeChatLogin() const;
    void SetIsWeChatLogin(bool value);
    void Login(const std::function<void(bool)>& callback);
    void Login(const LoginCallback& callback);
    void BindWx(const LoginCallback& callback);
    // These two throw when the answer lacks the member.
    static std::string GetLoginId(std::string_view json);
    static Orvo::Json GetSaveJson(std::string_view json);

    // The server's configuration and clock

    /// Calls back whether it succeeded or not.
    void SDKConfigInit(const std::function<void()>& callback);
    void SetOrvoConfig(int idx, std::string_view value);
    int AuditState() const { return _auditState; }
    int OpenGM() const { return _openGM; }
    const std::string& GameServerIP() const { return _gameServerIp; }
    bool IsGmOpen() const { return false; }

    /// Calls exactly one of the two; the first with Unix seconds. The server answers in milliseconds.
    void GetServerTime(std::function<void(double)> callback, std::function<void()> failCallBack);
    // The choice is saved, but the game never uses local time.
    bool IsUseLocalTime() const { return false; }
    bool UseLocalTime() const { return false; }
    void SetIsUseLocalTime(bool value);

private:
    void OnCreate() override;
    void LoginAsGuest(const LoginCallback& callback);
    void LoginWithWeChat(const LoginCallback& callback);
    void CompleteLogin(const std::string& info, const LoginCallback& callback);
    void ReadGameConfig();
    Routine RequestServerTime(std::function<void(double)> callback, std::function<void()> failCallBack);

    static inline Global<bool> _init{false};
    static inline Ref<OrvoManager> instance;

    std::string _gameSystemUrl;
    int _auditState = 0;
    int _openGM = 0;
    std::string _gameServerIp;
};

}  // namespace game
