#pragma once

#include "core/Game.h"
#include "player/ServiceType.h"
#include "restaurant/producers/IResturantItemType.h"

namespace game {

class TakerGiver;

/// What all producers share: they make items of their container's type, which jump from the producer's position into
/// it. It works while both its own object and the container are shown.
class ItemSource : public Component, public IResturantItemType {
public:
    /// A giver with a slot for each item of the largest capacity. Where the player takes from it, its object carries a
    /// trigger and is tagged "Giver".
    Ref<TakerGiver> takerGiver;
    /// Optional.
    Ref<Image> timeProgress;
    /// The tutorial's marker: optional, and starts hidden.
    Ref<Object> tutBox;

    ServiceType ResturantItem() const override;
    void ActiveTutorial(bool active);

protected:
    /// In a container that is shown.
    bool HasRoom() const;
    /// Answers whether the container took it.
    bool MakeItem();
    /// One frame's work towards the next item, while there is room. Answers whether it was made.
    bool Work(float interval);

    float generatorCounter = 0;
};

}  // namespace game
