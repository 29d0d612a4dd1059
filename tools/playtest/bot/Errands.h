#pragma once

#include "playtest/bot/Bot.h"

// Each does one step of its job, and answers false when it has nothing to do.
namespace playtest::errands {

using namespace game;
using namespace std::chrono_literals;

// Panels.cpp
bool MeetInvestor(Bot& bot);
bool AnswerPanel(Bot& bot);
bool FollowTutorial(Bot& bot);
bool TravelOn(Bot& bot);

// Cleaning.cpp
bool Vacuum(Bot& bot);
bool ScrubFloor(Bot& bot);
bool ClearTables(Bot& bot);
bool WaitAtTheBin(Bot& bot);

// Shopping.cpp
bool Shop(Bot& bot);
/// In the open upgrade panel.
bool BuyUpgrade(Bot& bot);

// Serving.cpp
bool FillOrders(Bot& bot);
bool CollectForDelivery(Bot& bot);
bool PickUpMoney(Bot& bot);

}  // namespace playtest::errands
