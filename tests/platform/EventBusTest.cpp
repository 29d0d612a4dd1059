/*
 * Checks the event bus KestEventMgr: the order of its listeners, what becomes of destroyed ones,
 * wrong use, and changes made while an event is being sent. Listen puts a Listener on a new object
 * and subscribes it; Fire sends UpdateShop and returns the names in the order they were called.
 * The names gather in one static string, which Fire empties for the next event.
 */
#include <gmock/gmock.h>

#include "framework/NX_EventMgr.h"
#include "platform/bridge/KestEventMgr.h"
#include "support/TestWorld.h"

namespace game {
namespace {

class EventBuses : public testing::Test {
protected:
    struct Listener final : Component {
        static inline Global<std::string> heard;
        // Runs inside Hear once the name is noted, so a test can throw, subscribe or clear in the
        // middle of an event.
        std::function<void()> also;

        void Hear(UpdateShop) {
            *heard += Owner()->name;
            if (also) also();
        }
    };

    test::TestWorld world;

    static Ref<Listener> Listen(std::string name) {
        const auto listener = Spawn(std::move(name))->Add<Listener>();
        KestEventMgr::AddListener<&Listener::Hear>(&*listener);
        return listener;
    }
    static std::string Fire() {
        KestEventMgr::Action(UpdateShop{});
        return std::exchange(*Listener::heard, "");
    }
};

TEST_F(EventBuses, DestroyedListenersAreDroppedAndTheOthersKeepTheirOrder) {
    std::vector<Ref<Listener>> listeners;
    for (const char* name : {"a", "b", "c", "d", "e"}) listeners.push_back(Listen(name));
    Destroy(listeners[1]->Owner());
    Destroy(listeners[3]->Owner());
    world.Frames();
    EXPECT_EQ(Fire(), "ace");
    EXPECT_EQ(KestEventMgr::GetOrCreateHandler<UpdateShop>()->Caller().size(), 3u);

    // The other bus has its own listeners. Were they shared, this call would leave an extra "ace"
    // in heard and the next Fire would return it twice.
    Nerox::NX_EventMgr::Action(UpdateShop{});
    EXPECT_EQ(Fire(), "ace");
}

TEST_F(EventBuses, MisuseIsReportedAndChangesNothing) {
    Listener* const listener = &*Listen("a");
    KestEventMgr::AddListener<&Listener::Hear>(listener);
    EXPECT_TRUE(world.Logged("a 试图多次注册事件 game::UpdateShop  fun:Hear"));
    EXPECT_EQ(Fire(), "a");

    KestEventMgr::RemoveListener<&Listener::Hear>(listener);
    EXPECT_EQ(Fire(), "");
    EXPECT_FALSE(world.Logged("试图注销不存在的事件"));
    KestEventMgr::RemoveListener<&Listener::Hear>(listener);
    EXPECT_TRUE(world.Logged("试图注销不存在的事件game::UpdateShop  fun:Hear"));
}

TEST_F(EventBuses, AListenerMayThrowSubscribeOrClearTheBus) {
    Listen("a")->also = [] { throw std::runtime_error("a broke"); };
    // "c" joins while the event is being sent and still hears it. It then clears the bus, which is
    // why the second Fire reaches nobody.
    Listen("b")->also = [] { Listen("c")->also = KestEventMgr::ClearAll; };
    EXPECT_EQ(Fire(), "abc");
    EXPECT_TRUE(world.Logged("a broke"));
    EXPECT_EQ(Fire(), "");
}

}  // namespace
}  // namespace game
