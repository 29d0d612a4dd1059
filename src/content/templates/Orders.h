#pragma once

#include "content/Content.h"
#include "engine/ui/Sprite.h"
#include "player/ServiceType.h"
#include "player/TakerGiverType.h"

namespace engine {
class Canvas;
}

namespace game {
class RequestHandler;
class TakerGiver;
}  // namespace game

namespace content {

// Carried items, the containers that hold them, and the bubbles that ask for them.

/// With its `Item`.
Template ItemTemplate(ServiceType item, Theme theme);
Sprite ItemIcon(ServiceType item, Theme theme);

std::vector<Vec3> SlotsInLine(int count, Vec3 first, Vec3 step);

/// A child of `parent`, at its origin, with a slot at each of those points and all of them in use.
Ref<TakerGiver> AddContainer(Ref<Object> parent, std::string name, TakerGiverType role, ServiceType item,
                             const std::vector<Vec3>& slots);

/// Lets the player's front stack deal with the container from within that area.
void AddReach(Ref<TakerGiver> container, Vec2 size, Vec3 offset = Vec3(0));

struct OrderBubble {
    Ref<Canvas> canvas;
    /// One for each taker, hidden at first.
    std::vector<Ref<Object>> rows;
};

/// A hidden bubble with its tail at that point, which shows what each taker is still missing.
OrderBubble AddOrderBubble(Ref<Object> parent, Vec3 at, const std::vector<Ref<TakerGiver>>& takers);

/// Gives the handler its one taker, and a bubble under `parent`.
void AddOrder(Ref<RequestHandler> handler, Ref<TakerGiver> taker, Ref<Object> parent, Vec3 bubbleAt = {0, 2.1f, 0});

}  // namespace content
