/*
 * Reads and writes the occupied flag straight in saved storage, so stations whose objects share a
 * name share it.
 */
#include "restaurant/service/Station.h"

namespace game {

SavedValue<bool> Station::Flag() const { return {Owner()->name + "_HasCustomer"}; }

bool Station::HasCustomer() const { return Flag().Get(); }

void Station::SetHasCustomer(bool value) { Flag().Set(value); }

}  // namespace game
