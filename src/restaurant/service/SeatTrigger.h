#pragma once

#include "core/Game.h"
#include "engine/render/MeshBuilder.h"
#include "engine/tween/Tween.h"
#include "restaurant/customers/Customer.h"
#include "restaurant/service/Station.h"

namespace game {

class Block;
class TrashGenerator;

/// What all kinds of seat share: a trigger that takes in a customer who was sent to its block, and counts it as seated
/// until it walks out again.
///
/// It stands under its `Block`, and under its `TrashGenerator` if it has one (else it takes the block's). The trigger
/// is on the same object and meets the customers. It must cover both the point of the navigation mesh where the
/// customer arrives and the place where it then sits, or the customer is never seated, or counts as gone at once.
class SeatTrigger : public Component {
public:
    /// The block's.
    Ref<game::Station> Station() const;

protected:
    void OnCreate() override;
    void OnTriggerEnter(Ref<Collider> other) override;

    /// Counts the customer in and starts its stay.
    void Admit(Ref<Customer> customer, const Customer::Bundle& bundle = {});
    /// Takes it off the navigation mesh and glides it onto the seat.
    static Tween Place(Ref<Customer> customer, Ref<Object> seat);
    void TurnAway(Ref<Customer> customer);
    void StartTrashSoon();
    void StopTrash();

    Ref<Block> block;
    Ref<TrashGenerator> trashGen;

private:
    void OnTriggerExit(Ref<Collider> other) override;
    void OnDisable() override;

    /// Whether a customer who is bound for this block belongs here.
    virtual bool Expects(const Customer& /*customer*/) const { return true; }
    virtual void OnArrive(Ref<Customer> customer) = 0;
    /// It is counted out already.
    virtual void OnLeave(Ref<Customer> customer) = 0;

    void Dismiss();
    void CountSeated(int change);
    void Active();

    Ref<Customer> targetedCustomer;
};

}  // namespace game
