#include "play/Restaurant.h"
#include "restaurant/customers/CustomerManager.h"
#include "restaurant/service/Door.h"

namespace test {
namespace {

using namespace game;
using Status = Customer::Status;

/// The diner's front door, which the guests pass on their way from the street to the queue.
class FrontDoor {
public:
    explicit FrontDoor(const PlayTest& game) : game(game) {}

    /// How far the tip of a leaf has swung out of the wall, to one side or the other.
    float Swing(size_t leaf) const {
        return game.Find("BurgerDoor1")->GetAllInChildren<Door>().at(leaf)->movingDoor->Right().z;
    }
    bool IsClosed() const { return std::abs(Swing(0)) < 0.01f && std::abs(Swing(1)) < 0.01f; }
    bool IsOpenOneWay() const { return Swing(0) * Swing(1) > 0.4f; }

private:
    const PlayTest& game;
};

TEST(DoorsPlay, ThePlayerWalksThroughAClosedDoorWhichGuestsOpenAndCloseBehindThem) {
    PlayTest game = OpenRestaurant(1);
    const FrontDoor door(game);
    const Vec3 doorway = game.Find("BurgerDoor1")->Position();
    ASSERT_TRUE(CustomerManager::Instance()->AllCustomers().empty()) << "no guest comes while nothing is built";

    for (const Vec3& step : {doorway, doorway - AxisZ * 3.0f, doorway, doorway + AxisZ * 3.0f, doorway}) {
        game.Walk(step);
        game.Wait(0.5s);
        EXPECT_TRUE(door.IsClosed()) << "at " << step.z;
    }

    // Guests come once there is a table, and the player waits in the doorway.
    game.Set(SaveIn(1, {"BurgerTable4", "BurgerCashier"}));
    game.KillAndLaunch();
    game.Wait(8s);
    game.Walk(doorway);
    ASSERT_TRUE(game.RunUntil([&] { return door.IsOpenOneWay(); }, 60s));
    ASSERT_TRUE(game.RunUntil(
        [] { return GuestsWho(Status::InQ) == std::ssize(CustomerManager::Instance()->AllCustomers()); }, 60s));
    game.Wait(1s);
    EXPECT_TRUE(door.IsClosed()) << "the player in the doorway keeps it open for nobody";
}

}  // namespace
}  // namespace test
