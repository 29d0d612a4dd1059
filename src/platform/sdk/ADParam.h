#pragma once

#include <optional>
#include <string>

#include "platform/sdk/Records.h"

namespace game::Orvo {

enum class ADResult { NotReady = -1, Success, Failed };
enum class ADRewardStatus { NoReward, Plaque, Stage1, Stage2, Stage3 };

/// The Android side's reply about an advertisement.
struct ADParam {
    std::string palatformName;
    std::string msg;
    /// The placement.
    std::string adName;
    std::string adPos;
    std::string adType;
    std::string adSourceType;
    int adResult = 1;
    int code = 0;
    int ecpm = 0;
    int isPlayAgain = 1;
    int rewardStatus = 0;
    std::string tradeId;
    std::string sid;
    std::string openType;
    int status = 0;
    std::optional<Error> error;

    ADResult GetResult() const { return adResult == 0 || adResult == 1 ? ADResult{adResult} : ADResult::NotReady; }
    ADRewardStatus GetRewardStatus() const {
        const ADRewardStatus stage{rewardStatus};
        return stage >= ADRewardStatus::Plaque && stage <= ADRewardStatus::Stage3 ? stage : ADRewardStatus::NoReward;
    }
    bool GetIsPlayAgain() const { return isPlayAgain == 0; }
    int GetEcpm() const { return ecpm; }
    const std::string& GetPositionName() const { return adName; }
    const std::string& GetSid() const { return sid; }
    const std::string& GetOpenType() const { return openType; }
    const std::string& GetTradeId() const { return tradeId; }
    const std::string& GetAgentName() const { return palatformName; }
    std::string ToString() const { return ToJson(*this); }
};

}  // namespace game::Orvo
