/*
 * Counts down the tasks of one shared list, which `HeartBeat` walks and the add and remove
 * functions change, also from within a task's callback.
 */
#include "platform/sdk/TimerTask.h"

#include <algorithm>
#include <vector>

#include "engine/base/Error.h"
#include "engine/base/Global.h"

namespace game::Orvo {
namespace {

/// Newest first.
engine::Global<std::vector<std::shared_ptr<Task>>> taskList;

auto FindByTarget(std::string_view target) { return std::ranges::find(*taskList, target, &Task::GetTarget); }

void Beat(const std::shared_ptr<Task>& task) {
    task->HeartBeat();
    if (!task->IsEnd()) return;
    if (!task->IsRecycle()) {
        // With a period of 3 and `rTimes` 2, the callback gets 1 at beat 3 and 0 at beat 6, and
        // the task goes at beat 9 without a call.
        if (!task->IsRepeat()) return TimerTask::RemoveTask(task);
        task->Repeat();
    }
    // Reset before the callback, so that one that throws still waits a full period for its next
    // call.
    task->Recycle();
    task->CallEndFunc();
}

}  // namespace

void TimerTask::HeartBeat() {
    // The copy keeps the loop valid while callbacks change the list: a task added now waits for
    // the next beat, and one removed meanwhile is skipped.
    const auto snapshot = *taskList;
    for (const auto& task : snapshot) {
        if (std::ranges::count(*taskList, task) > 0) engine::Guarded([&] { Beat(task); });
    }
}

void TimerTask::AddTask(int golableTime, std::function<void(int)> endFunc, std::string target, int rTimes) {
    AddTask(std::make_shared<Task>(golableTime, std::move(endFunc), std::move(target), rTimes));
}

void TimerTask::AddTask(std::shared_ptr<Task> task) {
    if (task) taskList->insert(taskList->begin(), std::move(task));
}

void TimerTask::RemoveTask(const std::shared_ptr<Task>& task) {
    if (const auto found = std::ranges::find(*taskList, task); found != taskList->end()) taskList->erase(found);
}

void TimerTask::RemoveTaskByTarget(std::string_view target) {
    if (const auto found = FindByTarget(target); found != taskList->end()) taskList->erase(found);
}

bool TimerTask::HaveTargetTask(std::string_view target) { return FindByTarget(target) != taskList->end(); }

}  // namespace game::Orvo
