#pragma once

#include "content/Content.h"
#include "content/data/RestaurantPlan.h"

namespace content {

class Site;

/// The delivery customer, hidden until its first visit.
Ref<Object> MakeCourier();

/// The investor of a "zone" piece, with its meeting point and its dialogue. Answers the object that holds them, a child
/// of `parent`: showing it starts the visit.
Ref<Object> AddInvestor(const Site& site, const Piece& zone, Ref<Object> parent);

}  // namespace content
