#pragma once

// The messages of `NX_EventMgr`.
namespace game::Nerox {

struct NxGamePreQuit {
    bool Succ = false;
};

// The time keeper's.
struct NxCrossDay {
    /// The midnight that was passed, in seconds since 1970 began by the local calendar.
    double DateTime = 0;
};
struct NxMinuteChange {};
struct NxHourChange {};
struct NxSecLoop {};
struct NxMinLoop {};
struct NxHourLoop {};
struct NxSyncTime {};

class NX_EventStruct {};

}  // namespace game::Nerox
