#pragma once

#include <gtest/gtest.h>

#include "playtest/Playtest.h"

namespace test {

using namespace std::chrono_literals;

/// A playtest in which any exception that the engine catches fails the test, unless the test calls `TakeExceptions`.
class PlayTest : public playtest::Playtest {
public:
    explicit PlayTest(playtest::Options options = {}) : Playtest(std::move(options)) {}
    PlayTest(PlayTest&&) = default;

    ~PlayTest() {
        for (const engine::LogEntry& entry : TakeExceptions()) {
            ADD_FAILURE() << "Exception: " << entry.text << "\n" << entry.stack;
        }
    }
};

}  // namespace test
