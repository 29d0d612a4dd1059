#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace game::Orvo {

/// Calls `endFunc` with the repetitions left, every `golableTime` heartbeats.
class Task {
public:
    static constexpr int Forever = -1;

    Task(int golableTime, std::function<void(int)> endFunc, std::string target, int rTimes)
        : golableTime(golableTime),
          endFunc(std::move(endFunc)),
          target(std::move(target)),
          isRecycle(rTimes == Forever),
          rTimes(rTimes) {}

    void HeartBeat() {
        if (!pauseFlag) ++cTime;
    }
    bool IsEnd() const { return cTime >= golableTime; }
    void CallEndFunc() const {
        if (endFunc) endFunc(rTimes);
    }
    void Recycle() { cTime = 0; }
    bool IsRecycle() const { return isRecycle; }
    bool IsRepeat() const { return rTimes > 0; }
    void Repeat() { --rTimes; }
    void Pause() { pauseFlag = true; }
    void Resume() { pauseFlag = false; }
    const std::string& GetTarget() const { return target; }

private:
    int golableTime;
    std::function<void(int)> endFunc;
    std::string target;
    bool isRecycle;
    int rTimes;
    int cTime = 0;
    bool pauseFlag = false;
};

/// The SDK's timed tasks. `CoreManager` gives them a heartbeat each second of game time, the newest first.
namespace TimerTask {

/// A task may add and remove tasks. One that has run out is removed a period after its last call.
void HeartBeat();
inline void InitTimer() { HeartBeat(); }

void AddTask(int golableTime, std::function<void(int)> endFunc, std::string target, int rTimes);
void AddTask(std::shared_ptr<Task> task);
// Both remove only the newest match.
void RemoveTask(const std::shared_ptr<Task>& task);
void RemoveTaskByTarget(std::string_view target);
bool HaveTargetTask(std::string_view target);

}  // namespace TimerTask
}  // namespace game::Orvo
