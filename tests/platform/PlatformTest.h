#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "engine/scene/Scenes.h"
#include "platform/bridge/OrvoManager.h"
#include "support/FakeServices.h"
#include "support/TestWorld.h"

namespace test {

/// An empty scene over fake services, on a channel with advertisements. The publisher layer waits for `Start`.
class PlatformTest : public testing::Test {
protected:
    FakeServices services;
    FakeBridge& bridge = services.bridge;
    TestWorld world{TestWorld::Assemble(), services.Options()};

    PlatformTest() { bridge.channel = "xiaomi"; }

    void Start() {
        game::OrvoManager::Init();
        bridge.calls.clear();
    }

    void Reply(std::string manager, std::string method, std::string text) {
        engine::Messages::Post(std::move(manager), std::move(method), std::move(text));
        world.Frames();
    }

    /// In the engine's log or in the SDK's.
    bool LoggedAnywhere(std::string_view part) const {
        return world.Logged(part) || std::ranges::any_of(bridge.CallsOf("d"), [&](const std::string& line) {
                   return line.find(part) != line.npos;
               });
    }
};

}  // namespace test
