// The core manager's requests to the game-system server.

#include "platform/sdk/CoreManager.h"

namespace game::Orvo {

// Hands over the callback first and returns the interface second, so a request chained onto the
// result starts with its callback already in place. The callback is moved from, so a caller must
// not use its own copy of the variable afterwards. Each request below goes through here.
CoreBase& CoreManager::Expecting(TextArg action, ReportUserDataCallback callback) {
    SetReportUserDataCallback(action, std::move(callback));
    return Interface();
}

// The callback is filed under the action name, which is often not the method's name: here it is
// "update", and for the matching read "getinfo". Renaming a method must leave these strings alone.
void CoreManager::ReportUserData(TextArg userId, TextArg json, ReportUserDataCallback callback) {
    Expecting("update", std::move(callback)).ReportUserData(userId, json);
}

void CoreManager::GetReportUserData(TextArg userId, ReportUserDataCallback callback) {
    Expecting("getinfo", std::move(callback)).GetReportUserData(userId);
}

// The interface wants another order than this method's parameters: three empty texts, the numbers,
// the account type as an int, the items, and the identity last. The texts share one type and the
// four numbers are all ints, so the compiler would not notice two of them swapped.
void CoreManager::gameSystemLogin(TextArg openId, TextArg wxName, TextArg wxHead, AccountType accountType, int lv,
                                  int level, int gold, MapArg itemList, ReportUserDataCallback callback) {
    Expecting("login", std::move(callback))
        .gameSystemLogin("", "", "", lv, level, gold, static_cast<int>(accountType), itemList, openId, wxName, wxHead);
}

// Differs from the overload above in taking the items as ready text and in passing `force` as one
// more argument at the end. Both file their callback under "login".
void CoreManager::gameSystemLogin(TextArg openId, TextArg wxName, TextArg wxHead, AccountType accountType, int lv,
                                  int level, int gold, TextArg itemList, bool force, ReportUserDataCallback callback) {
    Expecting("login", std::move(callback))
        .gameSystemLogin("", "", "", lv, level, gold, static_cast<int>(accountType), itemList, openId, wxName, wxHead,
                         force);
}

// The new login id comes first, then the old progress, then the new identity. The order is the
// same on both sides of the call, so keep the two lists in step.
void CoreManager::gameSystemExchangeData(TextArg newLoginId, int oldLv, int oldLevel, int oldGold, TextArg oldItemList,
                                         TextArg newOpenId, TextArg newWxName, TextArg newWxHead,
                                         ReportUserDataCallback callback) {
    Expecting("exchange", std::move(callback))
        .gameSystemExchangeData(newLoginId, oldLv, oldLevel, oldGold, oldItemList, newOpenId, newWxName, newWxHead);
}

// All three query overloads file their callback under "login", the action that gameSystemLogin
// uses too, so a query and a login share one name.
void CoreManager::gameSystemQuery(TextArg loginId, ReportUserDataCallback callback) {
    Expecting("login", std::move(callback)).gameSystemQuery(loginId);
}

// The arguments follow the order of the login call with `loginId` put in front. The three zeros
// therefore stand where login passes lv, level and gold, and the last three empty texts where it
// passes openId, wxName and wxHead.
void CoreManager::gameSystemQuery(TextArg loginId, AccountType accountType, TextArg itemList,
                                  ReportUserDataCallback callback) {
    Expecting("login", std::move(callback))
        .gameSystemQuery(loginId, "", "", "", 0, 0, 0, static_cast<int>(accountType), itemList, "", "", "");
}

// This overload has no account type to give and passes a plain 0 in its place, the fourth zero in
// the row.
void CoreManager::gameSystemQuery(TextArg loginId, MapArg itemList, ReportUserDataCallback callback) {
    Expecting("login", std::move(callback)).gameSystemQuery(loginId, "", "", "", 0, 0, 0, 0, itemList, "", "", "");
}

// The type of `itemList` alone decides between this overload and the next: a map here, ready text
// there. Everything else is passed on alike.
void CoreManager::gameSystemReport(TextArg loginId, int lv, int level, int gold, MapArg itemList, TextArg goldLog,
                                   TextArg toolLog, ReportUserDataCallback callback) {
    Expecting("report", std::move(callback)).gameSystemReport(loginId, lv, level, gold, itemList, goldLog, toolLog);
}

void CoreManager::gameSystemReport(TextArg loginId, int lv, int level, int gold, TextArg itemList, TextArg goldLog,
                                   TextArg toolLog, ReportUserDataCallback callback) {
    Expecting("report", std::move(callback)).gameSystemReport(loginId, lv, level, gold, itemList, goldLog, toolLog);
}

// The short form for callers without logs: `goldLog` and `toolLog` go out as empty texts.
void CoreManager::gameSystemReport(TextArg loginId, int lv, int level, int gold, TextArg itemList,
                                   ReportUserDataCallback callback) {
    Expecting("report", std::move(callback)).gameSystemReport(loginId, lv, level, gold, itemList, "", "");
}

// The head comes before the name here, whereas login, exchange and gameSystemUpdateWxInfo take the
// name first. Both are texts, so a mix-up would compile.
void CoreManager::gameSystemBind(TextArg loginId, TextArg accountId, TextArg verifyCode, TextArg accountHead,
                                 TextArg accountName, AccountType accountType, ReportUserDataCallback callback) {
    Expecting("bind", std::move(callback))
        .gameSystemBind(loginId, accountId, verifyCode, accountHead, accountName, static_cast<int>(accountType));
}

// The invite and gift requests each have an action name of their own, so asking for a share and
// asking for an award do not file their callbacks under the same name.
void CoreManager::gameSystemInviteShare(TextArg loginId, ReportUserDataCallback callback) {
    Expecting("inviteShare", std::move(callback)).gameSystemInviteShare(loginId);
}

void CoreManager::gameSystemInviteAward(TextArg loginId, TextArg posId, ReportUserDataCallback callback) {
    Expecting("inviteAward", std::move(callback)).gameSystemInviteAward(loginId, posId);
}

void CoreManager::gameSystemGiftPanel(TextArg loginId, ReportUserDataCallback callback) {
    Expecting("giftPanel", std::move(callback)).gameSystemGiftPanel(loginId);
}

void CoreManager::gameSystemGiftShare(TextArg loginId, ReportUserDataCallback callback) {
    Expecting("giftShare", std::move(callback)).gameSystemGiftShare(loginId);
}

void CoreManager::gameSystemGiftEnter(TextArg loginId, ReportUserDataCallback callback) {
    Expecting("giftEnter", std::move(callback)).gameSystemGiftEnter(loginId);
}

// Four texts in a row, told apart by position alone; they are passed on in the order in which they
// are received.
void CoreManager::gameSystemGiftAward(TextArg loginId, TextArg awardType, TextArg giftId, TextArg shareGiftInfo,
                                      ReportUserDataCallback callback) {
    Expecting("giftAward", std::move(callback)).gameSystemGiftAward(loginId, awardType, giftId, shareGiftInfo);
}

void CoreManager::gameSystemUpdateWxInfo(TextArg loginId, TextArg wxName, TextArg wxHead,
                                         ReportUserDataCallback callback) {
    Expecting("updateWxInfo", std::move(callback)).gameSystemUpdateWxInfo(loginId, wxName, wxHead);
}

void CoreManager::gameSystemGetRankConfig(TextArg loginId, ReportUserDataCallback callback) {
    Expecting("rankConfig", std::move(callback)).gameSystemGetRankConfig(loginId);
}

// The action is "rankUpScore", with its words in another order than in the method's name. The
// score goes out as given, with no range check on this side.
void CoreManager::gameSystemUpdateRankScore(TextArg loginId, TextArg rankId, int score,
                                            ReportUserDataCallback callback) {
    Expecting("rankUpScore", std::move(callback)).gameSystemUpdateRankScore(loginId, rankId, score);
}

// `pageNum` is passed on unchanged, so the caller must count pages the way the receiving side
// does.
void CoreManager::gameSystemGetRankList(TextArg loginId, TextArg rankId, int pageNum, ReportUserDataCallback callback) {
    Expecting("rankList", std::move(callback)).gameSystemGetRankList(loginId, rankId, pageNum);
}

void CoreManager::gameSystemLockLogin(TextArg loginId, ReportUserDataCallback callback) {
    Expecting("lock", std::move(callback)).gameSystemLockLogin(loginId);
}

// Needs no login id, so it can be asked for before one is known; the same holds for
// gameSystemFlushAesKey and the two notice requests.
void CoreManager::gameSystemGetServerTime(ReportUserDataCallback callback) {
    Expecting("getTime", std::move(callback)).gameSystemGetServerTime();
}

void CoreManager::gameSystemFlushAesKey(ReportUserDataCallback callback) {
    Expecting("aes", std::move(callback)).gameSystemFlushAesKey();
}

// Takes a user id, as ReportUserData, GetReportUserData and GetBlackConfig do, and not the login
// id of the gameSystem requests.
void CoreManager::GetMailConfig(TextArg userId, ReportUserDataCallback callback) {
    Expecting("mail", std::move(callback)).GetMailConfig(userId);
}

void CoreManager::GetBlackConfig(TextArg userId, ReportUserDataCallback callback) {
    Expecting("black", std::move(callback)).GetBlackConfig(userId);
}

void CoreManager::GetLoginNoticeConfig(ReportUserDataCallback callback) {
    Expecting("loginNotice", std::move(callback)).GetLoginNoticeConfig();
}

void CoreManager::GetGameNoticeConfig(ReportUserDataCallback callback) {
    Expecting("gameNotice", std::move(callback)).GetGameNoticeConfig();
}

}  // namespace game::Orvo
