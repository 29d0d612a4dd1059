#pragma once

#include "core/Game.h"
#include "core/SavedValue.h"
#include "restaurant/service/StationType.h"

namespace game {

class GeneralCustomerIntract;

/// A place that customers and assistants walk to. A seat's station is on its block's object.
class Station final : public Component {
public:
    StationType stationType = StationType::Entrance;
    /// One for each place. A queue or an entrance has one, as its point of reference.
    std::vector<Ref<GeneralCustomerIntract>> customerDestinations;
    /// Where an assistant stands: on the navigation mesh, inside the trigger of the table or the bin.
    Ref<Object> assistantDestination;

    /// Saved under the object's name, so that the guests are back after a restart.
    bool HasCustomer() const;
    void SetHasCustomer(bool value);
    /// Its own position where it has no `assistantDestination`.
    Vec3 AssistantPosition() const { return assistantDestination ? assistantDestination->Position() : Position(); }

private:
    SavedValue<bool> Flag() const;
};

}  // namespace game
