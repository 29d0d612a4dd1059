#pragma once

#include <map>

#include "core/Game.h"
#include "core/Instanced.h"
#include "restaurant/customers/CustomerManagerData.h"
#include "restaurant/customers/FoodType.h"

namespace game {

class Block;
class Customer;
class DeliveryCustomer;
class GeneralProducerMachine;
class Station;

/// Owns the customers, and moves them from the entrance through their food type's queue to the seats, in whole groups.
/// There are as many as there are places, and each is used again for visit after visit.
class CustomerManager final : public Instanced<CustomerManager> {
public:
    using Customers = std::vector<Ref<Customer>>;

    /// Entry i of the one pairs with entry i of the other. Every seat's food type is listed.
    std::vector<FoodType> foodTypes;
    std::vector<CustomerManagerData> managerData;
    std::vector<Template> customersPrefab;
    /// Optional.
    Template deliveryCustomerPrefab;
    Ref<Station> deliveryCustomerStation;
    int maxQCount = 10;
    /// The pace of the seating loop, and the seconds that a seated customer stays. A scene may quicken the one and
    /// lengthen the other, to keep its tables full.
    float customerProcessDelay = 0.6f;
    int customerEatTime = 15;
    /// Nobody is seated until it is built.
    Ref<Block> cashier;
    Ref<Object> customersParent;
    /// Optional. It fills the extra-food orders of the first queue.
    Ref<GeneralProducerMachine> extraFoodProducer;

    const Customers& AllCustomers() const { return allCustomers; }
    /// Head first.
    const Customers& Queue(FoodType foodType) const { return customersDicQ.at(foodType); }
    /// Throws for a food type that is not served here, as do the others that take one.
    const CustomerManagerData& GetManagerData(FoodType foodType) const;

    /// Creates customers until there is one for each built place.
    void InitCustomers(bool isFirstInit);
    void CreateNewCustomer(FoodType foodType);
    /// Creates the delivery customer, once.
    void CreateVIPCustomer();
    Ref<Customer> GetFreeCustomer(FoodType foodType) const;

    /// Restarts the seating. With `firstInit` the seats that were occupied when the scene was left are filled first.
    void StartCustomerProcess(bool firstInit);
    /// Opens for a new day.
    void ActiveCustomerProcess();
    /// Closes for the night: everybody goes home.
    void RecallCustomers();
    /// Seats the head of the queue by itself, whatever the floor, the hour and the cashier say.
    void ProcessSingleCustomer(FoodType foodType);
    void CheckOutTableCustomers(Ref<Station> station);

    void SendFreeCustomerToQ(FoodType foodType);
    void RemoveFromCustomerQ(Ref<Customer> customer, FoodType foodType);
    void RecalculateCustomersQPositions(FoodType foodType);
    /// The place behind the last in line.
    Vec3 GetCustomerTargetPositionInQ(FoodType foodType) const;
    Vec3 GetCustomerTargetPositionInQ(int index, FoodType foodType) const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    Routine CustomerProcess(FoodType foodType, bool isFirstInit);
    void RestoreSeatedCustomers(FoodType foodType);
    bool MaySeat() const;
    bool GroupIsReady(FoodType foodType, int size) const;
    Routine SeatGroup(FoodType foodType, Ref<Block> block);
    void SendHeadToSeat(FoodType foodType, Ref<Block> block, int place, bool withVipBonus);

    bool ExtraFoodIsDue(FoodType foodType) const;
    Routine ServeExtraFood(Ref<Customer> customerExtraFood);

    Routine Recall();
    void FinishRecall();

    std::map<FoodType, Customers> customersByFoodType;
    std::map<FoodType, Customers> customersDicQ;
    /// Turns the world's x axis to the direction in which the queue runs.
    std::map<FoodType, Quat> rotationOffset;
    std::map<FoodType, RoutineHandle> customerProcessCoroutines;
    Customers allCustomers;
    Ref<DeliveryCustomer> deliveryCustomer;
    RoutineHandle recall;
    bool activeProcess = true;
    float extrafoodActiveCounter = 0;
};

}  // namespace game
