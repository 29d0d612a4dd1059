/*
 * Gathers links to everything in the restaurant that the errands look for, so that they can pick
 * from lists instead of searching the scene at every turn. Hidden things are taken in because they
 * may be shown later, which leaves it to the errands to test with `IsShown` or to go through
 * `Bot::Nearest`.
 */
#include "playtest/bot/Room.h"

#include "core/IfPresent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "player/CharacterMovement.h"
#include "player/TakerGiver.h"
#include "restaurant/building/Block.h"
#include "restaurant/building/Builder.h"
#include "restaurant/building/BuilderAd.h"
#include "restaurant/building/PreBuilder.h"
#include "restaurant/building/UpgradableTable.h"
#include "restaurant/cleaning/Assistant.h"
#include "restaurant/cleaning/TrashBinManager.h"
#include "restaurant/cleaning/TrashBuilder.h"
#include "restaurant/service/Investor.h"
#include "restaurant/service/MoneyGenerator.h"
#include "restaurant/service/TaxiStationCollider.h"

namespace playtest {
namespace {

using namespace game;

template <class T>
Room::All<T> Every() {
    return Scenes::FindAll<T>(Hidden::Include);
}

}  // namespace

Room Room::Survey() {
    Room room{.player = CharacterMovement::Instance(),
              .seats = Every<Block>(),
              .spots = Every<Builder>(),
              .bins = Every<TrashBinManager>(),
              .assistants = Every<Assistant>(),
              .heaps = {},
              .containers = Every<TakerGiver>(),
              .piles = Every<MoneyGenerator>(),
              .gifts = Every<BuilderAd>(),
              .vipTables = Every<UpgradableTable>(),
              .investors = Every<Investor>(),
              .taxiStop = OwnerOf(Scenes::FindFirst<TaxiStationCollider>(Hidden::Include))};
    // A block without a trash generator has no table to clear, so it does not count as a seat.
    std::erase_if(room.seats, [](Ref<Block> block) { return !block->trashGenerator; });
    // Without a collider there is nothing for the player to walk into.
    std::erase_if(room.containers, [](Ref<TakerGiver> container) { return !container->Get<Collider>(); });
    // Two kinds of heap end up in one list of plain objects, because `Vacuum` cares only about
    // their children.
    for (const auto& heap : Every<TrashBuilder>()) room.heaps.push_back(heap->Owner());
    for (const auto& heap : Every<PreBuilder>()) room.heaps.push_back(heap->Owner());
    return room;
}

}  // namespace playtest
