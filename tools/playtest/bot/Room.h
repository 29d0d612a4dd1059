#pragma once

#include <vector>

#include "core/Game.h"

namespace game {
class Assistant;
class Block;
class Builder;
class BuilderAd;
class CharacterMovement;
class Investor;
class MoneyGenerator;
class TakerGiver;
class TrashBinManager;
class UpgradableTable;
}  // namespace game

namespace playtest {

/// What there is to see in a restaurant, hidden things too. It is gathered once for each load of the scene.
struct Room {
    template <class T>
    using All = std::vector<engine::Ref<T>>;

    engine::Ref<game::CharacterMovement> player;
    All<game::Block> seats;
    All<game::Builder> spots;
    All<game::TrashBinManager> bins;
    All<game::Assistant> assistants;
    /// Their children are litter for the vacuum.
    All<engine::Object> heaps;
    /// Those that the player can take from or hand to.
    All<game::TakerGiver> containers;
    All<game::MoneyGenerator> piles;
    All<game::BuilderAd> gifts;
    All<game::UpgradableTable> vipTables;
    All<game::Investor> investors;
    engine::Ref<engine::Object> taxiStop;

    static Room Survey();
};

/// False too for an empty link.
template <class T>
bool IsShown(engine::Ref<T> thing) {
    if constexpr (std::same_as<T, engine::Object>) {
        return thing && thing->ActiveInHierarchy();
    } else {
        return thing && thing->ActiveAndEnabled();
    }
}

}  // namespace playtest
