/*
 * Admits a customer without placing it elsewhere and starts the trash; on leaving, the trash stops
 * before the block is vacated.
 */
#include "restaurant/service/TrashGeneratorCustomerIntract.h"

#include "restaurant/building/Block.h"
#include "restaurant/customers/Customer.h"

namespace game {

void TrashGeneratorCustomerIntract::OnArrive(Ref<Customer> customer) {
    Admit(customer);
    StartTrashSoon();
}

void TrashGeneratorCustomerIntract::OnLeave(Ref<Customer> /*customer*/) {
    StopTrash();
    block->Vacate();
}

}  // namespace game
