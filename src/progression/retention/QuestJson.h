#pragma once

#include <nlohmann/json.hpp>

#include "engine/base/Numbers.h"
#include "progression/retention/Quest.h"

namespace game {

// The saved form of a quest. A member that is missing reads as its zero. A heavy header: for .cpp files only.

inline void to_json(nlohmann::ordered_json& json, const Quest& quest) {
    json = {{"type", static_cast<int>(quest.type)},
            {"ID", quest.ID},
            {"title", quest.title},
            {"goal", quest.goal},
            {"reward", quest.reward},
            {"progress", quest.progress},
            {"isActive", quest.isActive},
            {"isRewardClaimed", quest.isRewardClaimed}};
}

inline void from_json(const nlohmann::ordered_json& json, Quest& quest) {
    const auto number = [&](const char* member) { return engine::ToInt(json.value(member, 0.0)); };
    quest = {.type = static_cast<QuestType>(number("type")),
             .ID = number("ID"),
             .title = json.value("title", ""),
             .goal = number("goal"),
             .reward = number("reward"),
             .progress = number("progress"),
             .isActive = json.value("isActive", false),
             .isRewardClaimed = json.value("isRewardClaimed", false)};
}

}  // namespace game
