/*
 * Matches replies to requests by action name alone, so the replies for one action must come in the
 * order in which its requests were added.
 */
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/sdk/Replies.h"

namespace game::Orvo {

/// Requests that wait for their replies: a queue for each action, answered oldest first.
class ReplyQueues {
public:
    using Answer = std::function<void(bool succeeded, const std::string& info)>;

    void Add(std::string_view action, Answer callback) { queues[std::string(action)].push_back(std::move(callback)); }

    void AnswerOldest(const std::string& action, bool succeeded, const std::string& info) {
        const auto queue = queues.find(action);
        if (queue == queues.end() || queue->second.empty()) return LogUnexpectedReply(action);
        // Taken out before the call, so the callback may add a request for the same action. An
        // empty callback still uses up its reply.
        const Answer callback = std::move(queue->second.front());
        queue->second.pop_front();
        if (callback) callback(succeeded, info);
    }

private:
    std::map<std::string, std::deque<Answer>> queues;
};

}  // namespace game::Orvo
