/*
 * Runs one endless seating routine per food type. A pass sends one free customer to the back of
 * the line, may serve extra food to the head, and then seats a whole group if a clean block is
 * free and enough customers stand ready. Customers are created up to the number of places and
 * reused, while `customersDicQ` holds only those in line. Closing stops the routines type by type
 * and then sends everybody home; opening completes a closing that is still under way before it
 * starts the routines again. The maps filled in `OnCreate` must exist before any of this runs.
 */
#include "restaurant/customers/CustomerManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/IfPresent.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Widgets.h"
#include "player/TakerGiver.h"
#include "progression/meta/MetaManager.h"
#include "restaurant/building/Block.h"
#include "restaurant/building/BlockManager.h"
#include "restaurant/cleaning/DustyFloorManager.h"
#include "restaurant/customers/Customer.h"
#include "restaurant/customers/FoodHandler.h"
#include "restaurant/customers/WalkMode.h"
#include "restaurant/producers/GeneralProducerMachine.h"
#include "restaurant/service/DeliveryCustomer.h"
#include "restaurant/service/GeneralCustomerIntract.h"
#include "restaurant/service/RequestHandler.h"
#include "restaurant/service/Station.h"
#include "restaurant/service/VIPCustomerRequestHandler.h"
#include "tuning/RemoteConfigManager.h"

namespace game {

namespace {

constexpr float customerExtraFoodDeliverDelay = 0.2f;
constexpr float OpeningDelay = 2;
constexpr float QueueSpacing = 0.9f;

// A VIP without an order handler counts as ready, so only an unfinished order holds up the line.
bool WaitsForVipOrder(Ref<Customer> customer) {
    return customer->IsVIP() && customer->vipRequestHandler && !customer->vipRequestHandler->IsOrderCompleted();
}

}  // namespace

void CustomerManager::OnCreate() {
    if (!ClaimInstanceOrDestroy()) return;
    *Customer::TextPopIsActive = false;
    for (const FoodType foodType : foodTypes) {
        const Ref<Station> station = GetManagerData(foodType).customerQStation;
        const Ref<Block> counter = station->GetInParent<Block>();
        // The line follows the counter's heading where the station stands inside a block, and
        // otherwise the station's own. With a yaw of 0 it runs along the world's x axis.
        const float yaw = (counter ? counter->Owner() : station->Owner())->Euler().y;
        rotationOffset[foodType] = AngleAxis(yaw, AxisY);
        // An empty entry for each served type lets later code use `at`, which throws for a type
        // without one.
        customersByFoodType[foodType] = {};
        customersDicQ[foodType] = {};
    }
}

void CustomerManager::OnStart() {
    CreateVIPCustomer();
    const Ref<Block> machine = extraFoodProducer ? extraFoodProducer->block : nullptr;
    // Starting the counter at the threshold makes extra food due almost at once when the machine
    // is already available. Otherwise the full trigger time has to pass first.
    if (machine && (machine->IsBuilderUnlocked() || machine->IsBuildingUnlocked())) {
        extrafoodActiveCounter = static_cast<float>(RemoteConfigManager::Instance()->ExtraFoodFirstTrigger());
    }
}

void CustomerManager::OnFrame() { extrafoodActiveCounter += Time::Delta(); }

const CustomerManagerData& CustomerManager::GetManagerData(FoodType foodType) const {
    const auto index = static_cast<size_t>(std::ranges::find(foodTypes, foodType) - foodTypes.begin());
    // A type that is not found gives an index equal to the list's size, which is caught here
    // before it can reach `managerData`.
    if (index >= foodTypes.size()) throw Error(fmt::format("This restaurant has no queue for {}", ToString(foodType)));
    return managerData.at(index);
}

// The customers

void CustomerManager::InitCustomers(bool /*isFirstInit*/) {
    for (const FoodType foodType : foodTypes) {
        Customers& customers = customersByFoodType.at(foodType);
        // Destroyed customers leave null entries, which would otherwise count as filled places.
        // With 8 places and 5 customers left, 3 are created. The loop counts by itself, so it ends
        // even when there is no prefab to create from.
        std::erase(customers, nullptr);
        const int places = BlockManager::Instance()->CustomerCapacityByFoodType(foodType);
        for (auto count = std::ssize(customers); count < places; ++count) CreateNewCustomer(foodType);
    }
}

void CustomerManager::CreateNewCustomer(FoodType foodType) {
    if (customersPrefab.empty()) return;
    Customers& customers = customersByFoodType.at(foodType);
    const Vec3 entrance = GetManagerData(foodType).entrance->Position();
    const Ref<Object> body = Instantiate(Random::Pick(customersPrefab), entrance, NoRotation, customersParent);
    body->name = fmt::format("Customer-{0}-{1}", ToString(foodType), customers.size());

    const auto customer = body->Get<Customer>();
    customer->SetFood(foodType);
    customers.push_back(customer);
    allCustomers.push_back(customer);
}

void CustomerManager::CreateVIPCustomer() {
    // The entrance of the first entry is used below, so there must be one.
    if (deliveryCustomer || !deliveryCustomerPrefab || managerData.empty()) return;
    const Ref<Object> body = deliveryCustomerPrefab();
    body->SetPosition(managerData.front().entrance->Position());
    body->SetParent({});
    deliveryCustomer = body->Get<DeliveryCustomer>();
}

Ref<Customer> CustomerManager::GetFreeCustomer(FoodType foodType) const {
    for (const auto& customer : customersByFoodType.at(foodType)) {
        if (customer && !customer->IsBusy()) return customer;
    }
    return {};
}

// The queues

Vec3 CustomerManager::GetCustomerTargetPositionInQ(int index, FoodType foodType) const {
    const Vec3 head = GetManagerData(foodType).customerQStation->customerDestinations.at(0)->EndPoint()->Position();
    // Index 0 stands on the station's own end point. Index 3 stands 3 * 0.9 = 2.7 units behind it.
    return head + rotationOffset.at(foodType) * AxisX * (QueueSpacing * static_cast<float>(index));
}

Vec3 CustomerManager::GetCustomerTargetPositionInQ(FoodType foodType) const {
    return GetCustomerTargetPositionInQ(static_cast<int>(Queue(foodType).size()), foodType);
}

void CustomerManager::SendFreeCustomerToQ(FoodType foodType) {
    Customers& queue = customersDicQ.at(foodType);
    const Customers& customers = customersByFoodType.at(foodType);
    if (std::ssize(queue) >= maxQCount) return;
    // Joining the line changes the status but not the busy flag, so without the status test a
    // customer already in line could be picked again.
    const auto next = std::ranges::find_if(customers, [](Ref<Customer> customer) {
        return customer && !customer->IsBusy() && customer->CurrentStatus() == Customer::Status::Entrance;
    });
    if (next == customers.end()) return;

    const Ref<Customer> customer = *next;
    // Taken before the customer is added, because the place depends on the queue's size:
    // afterwards it would be one step too far back.
    const Vec3 place = GetCustomerTargetPositionInQ(foodType);
    // Before it is sent, because one that finds no way leaves the queue again.
    queue.push_back(customer);
    customer->SetCurrentStatus(Customer::Status::IsGoingToQ);
    customer->SetDestination(WalkMode::NormalWalk, GetManagerData(foodType).customerQStation, {}, false, place);
}

void CustomerManager::RemoveFromCustomerQ(Ref<Customer> customer, FoodType foodType) {
    std::erase(customersDicQ.at(foodType), customer);
}

void CustomerManager::RecalculateCustomersQPositions(FoodType foodType) {
    const Ref<Station> station = GetManagerData(foodType).customerQStation;
    int index = 0;
    // Walks over a copy, since a customer that finds no way leaves the queue during the loop and
    // would upset the iteration.
    for (const auto& customer : Customers(Queue(foodType))) {
        customer->SetDestination(WalkMode::NormalWalk, station, {}, false,
                                 GetCustomerTargetPositionInQ(index++, foodType));
    }
}

// Seating

void CustomerManager::StartCustomerProcess(bool firstInit) {
    for (const FoodType foodType : foodTypes) {
        RoutineHandle& process = customerProcessCoroutines[foodType];
        // The old routine is stopped first, so that two of them never seat from the same queue.
        process.Stop();
        process = Run(CustomerProcess(foodType, firstInit));
    }
}

Routine CustomerManager::CustomerProcess(FoodType foodType, bool isFirstInit) {
    co_await Seconds(OpeningDelay);
    // Comes before the first pass, while the customers are still free to be put on the seats.
    if (isFirstInit) RestoreSeatedCustomers(foodType);
    while (true) {
        if (activeProcess) {
            SendFreeCustomerToQ(foodType);
            // The routine waits here until the order is done, so this food type seats nobody
            // meanwhile.
            if (ExtraFoodIsDue(foodType)) co_await ServeExtraFood(Queue(foodType).front());
            const Ref<Block> block = MaySeat() ? BlockManager::Instance()->GetFreeAndCleanBlock(foodType) : nullptr;
            if (block && GroupIsReady(foodType, block->CustomerCapacity())) co_await SeatGroup(foodType, block);
        }
        co_await Seconds(customerProcessDelay);
    }
}

void CustomerManager::RestoreSeatedCustomers(FoodType foodType) {
    for (const auto& block : BlockManager::Instance()->UnlockedBlocksByFoodType(foodType)) {
        const Ref<Station> station = block->Station();
        if (!station || !station->HasCustomer()) continue;
        for (const auto& spot : station->customerDestinations) {
            const Ref<Customer> customer = GetFreeCustomer(foodType);
            // The customers are shared by all blocks of the food type, so once none is free the
            // remaining blocks cannot be filled either.
            if (!customer) return;
            block->SetIsTargeted(true);
            customer->RestoreAt(station, spot);
        }
    }
}

bool CustomerManager::MaySeat() const {
    const auto floor = DustyFloorManager::Instance();
    // A scene without a floor manager counts as having a clean floor, just as one without a
    // cashier counts as having it built.
    if (floor && floor->FloorIsDirty()) return false;
    return !MetaManager::Instance()->NightMode() && (!cashier || cashier->IsBuildingUnlocked());
}

bool CustomerManager::GroupIsReady(FoodType foodType, int size) const {
    const Customers& queue = Queue(foodType);
    const auto standsInLine = [](Ref<Customer> customer) { return customer->CurrentStatus() == Customer::Status::InQ; };
    // The size is tested first, so that `begin() + size` stays inside the queue. For a table of 4
    // with 5 in line, the first four must have arrived, while the fifth may still be walking.
    return std::ssize(queue) >= size && std::all_of(queue.begin(), queue.begin() + size, standsInLine);
}

Routine CustomerManager::SeatGroup(FoodType foodType, Ref<Block> block) {
    for (int place = 0; place < block->CustomerCapacity(); ++place) {
        // Checked again for each member, because the queue can change during the pause. Those
        // already sent keep their seats.
        if (Queue(foodType).empty() || WaitsForVipOrder(Queue(foodType).front())) co_return;
        // `SendHeadToSeat` marks the block with the first member. If the mark is gone after a
        // pause, the rest stay in line.
        if (place > 0 && !block->IsTargeted()) {
            Log::Error("For loop is not valid");
            co_return;
        }
        // One member's mishap does not keep the rest of the group standing.
        Guarded([&] { SendHeadToSeat(foodType, block, place, block->isVIPTable); });
        if (const auto receptionist = GetManagerData(foodType).receptionist) receptionist->SetTrigger("Bow");
        co_await Seconds(customerProcessDelay);
        // Closes the gap at the head before the next member is taken from there.
        RecalculateCustomersQPositions(foodType);
    }
}

void CustomerManager::SendHeadToSeat(FoodType foodType, Ref<Block> block, int place, bool withVipBonus) {
    const Ref<Station> station = block->Station();
    // The seat is looked up before the customer leaves the line, so a missing one throws with the
    // queue unchanged.
    const auto spot = station->customerDestinations.at(place);
    const Ref<Customer> customer = Queue(foodType).front();
    RemoveFromCustomerQ(customer, foodType);
    block->SetIsTargeted(true);
    customer->SetIsBusy(true);
    customer->SetTargetBlock(block);
    customer->SetDestination(WalkMode::Carrying, station, spot, false);
    // VIP customers and those that have checked out bring no money here and keep their status.
    if (!customer->IsVIP() && !customer->Checkout()) {
        customer->SetCurrentStatus(Customer::Status::IsGoingToTable);
        customer->GenerateMoney(withVipBonus);
    }
    if (const auto effect = GetManagerData(foodType).moneyVFX) effect->Play();
}

void CustomerManager::ProcessSingleCustomer(FoodType foodType) {
    const Ref<Block> block = BlockManager::Instance()->GetFreeAndCleanBlock(foodType);
    // Does not ask whether the head has reached its place in line, unlike the seating loop.
    if (!block || Queue(foodType).empty()) return;
    Queue(foodType).front()->ResetDelay();
    SendHeadToSeat(foodType, block, 0, false);
    AudioManager::Play(&AudioManager::coin);
    RecalculateCustomersQPositions(foodType);
}

void CustomerManager::CheckOutTableCustomers(Ref<Station> station) {
    using enum Customer::Status;
    for (const auto& customer : allCustomers) {
        if (!customer || customer->TargetStation() != station) continue;
        // Limits this to customers on their way to the seat or eating, so that one already leaving
        // is not checked out twice.
        if (customer->CurrentStatus() == isEating || customer->CurrentStatus() == IsGoingToTable)
            customer->CheckItOut();
    }
}

// Extra food

bool CustomerManager::ExtraFoodIsDue(FoodType foodType) const {
    if (!extraFoodProducer || !extraFoodProducer->block || foodType != foodTypes.front()) return false;
    const auto tuning = RemoteConfigManager::Instance();
    if (!tuning->ActiveExtraFood() || !GameManager::Instance()->extraFoodEnabled) return false;
    if (extrafoodActiveCounter <= static_cast<float>(tuning->ExtraFoodFirstTrigger())) return false;
    // Also makes sure that the queue has a head to look at below.
    if (!GroupIsReady(foodType, 1)) return false;
    const Ref<Customer> head = Queue(foodType).front();
    return head->requestHandler && !head->HasOpenOrder();
}

Routine CustomerManager::ServeExtraFood(Ref<Customer> customerExtraFood) {
    const Ref<Block> machine = extraFoodProducer->block;
    if (!machine->IsBuilderUnlocked()) machine->UnlockBuilder(true);
    SetShown(customerExtraFood->foodHandler, true);
    customerExtraFood->IdleCarryAnimation();

    const Ref<RequestHandler> order = customerExtraFood->requestHandler;
    order->InitRequestList();
    // The order is tested on each pass, since its customer may be destroyed during the wait.
    while (order && order->HasRequest() && !order->IsOrderCompleted()) {
        if (machine->IsBuildingUnlocked()) {
            // Hands over at most one item per 0.2 s, so 5 items take about a second. With nothing
            // to give, or the machine not yet built, it tries again on the next pass.
            if (const auto item = extraFoodProducer->takerGiver->Give()) order->takers.front()->Take(item);
        }
        co_await Seconds(customerExtraFoodDeliverDelay);
    }
}

// Night and morning

void CustomerManager::RecallCustomers() {
    recall.Stop();
    recall = Run(Recall());
}

Routine CustomerManager::Recall() {
    for (const FoodType foodType : foodTypes) {
        customerProcessCoroutines[foodType].Stop();
        // Each food type adds a second, so with three of them everybody is sent home after about 3
        // s.
        co_await Seconds(1);
        SetShown(GetManagerData(foodType).noSeatImage, false);
    }
    FinishRecall();
}

void CustomerManager::FinishRecall() {
    activeProcess = false;
    for (const auto& customer : allCustomers) {
        // Skips those that are idle at the entrance, as they have no visit to end.
        if (customer && (customer->IsBusy() || customer->CurrentStatus() != Customer::Status::Entrance))
            customer->CheckItOut();
    }
    if (deliveryCustomer) deliveryCustomer->CheckItOut();
    for (const FoodType foodType : foodTypes) {
        // Emptied only after the customers are checked out, so that the next day starts with no
        // one in line.
        customersDicQ.at(foodType).clear();
        SetShown(GetManagerData(foodType).noSeatImage, false);
    }
}

void CustomerManager::ActiveCustomerProcess() {
    // Left running, the recall would stop the new routines and send the customers home after
    // opening.
    if (recall.IsRunning()) {
        recall.Stop();
        FinishRecall();
    }
    activeProcess = true;
    // Nothing is restored, because the recall has sent the seated customers away.
    StartCustomerProcess(false);
}

}  // namespace game
