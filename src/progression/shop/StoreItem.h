#pragma once

#include <string>

namespace game {

/// Something that is paid for with advertisements: a pack of coins, or a boost for 24 hours of play. The store and the
/// offers count towards the same saved counters.
struct StoreItem {
    /// A count in the save store.
    struct Counter {
        int (*get)() = nullptr;
        void (*set)(const int&) = nullptr;

        int Raise() const;
    };

    static const StoreItem Money1, Money2, Money3, Skateboard, DoubleCapacity, Cleanbot, OfflineEarning;

    const char* placement;
    /// Advertisements that earn it. At 1 nothing is counted.
    int threshold = 1;
    Counter watched;
    /// A pack's.
    int coins = 0;

    // A boost's.
    bool (*isRunning)() = nullptr;
    void (*start)() = nullptr;
    /// Without these two it is reported as a coin reward.
    const char* analyticsKey = nullptr;
    Counter earned;

    /// Counts one watched advertisement. Answers whether that earned the item, which is then granted and reported.
    bool CountAd() const;
    /// "1/2".
    std::string ProgressText() const;
    bool IsOnOffer() const { return !isRunning || !isRunning(); }
};

}  // namespace game
