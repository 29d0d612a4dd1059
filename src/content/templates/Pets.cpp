/*
 * Wraps a pet model in a template that adds an agent and the script that follows the player.
 */
#include "content/templates/Pets.h"

#include "content/templates/Walkers.h"
#include "engine/navigation/NavAgent.h"
#include "player/PetFollow.h"

namespace content {

Template PetTemplate(std::string_view modelName) {
    const Template model = PetModel(modelName);
    // Tested now, so the caller gets an empty template instead of a failure when a pet is made.
    if (!model) return {};
    return [model] {
        const Ref<Object> pet = model();
        AddAgent(pet, 6)->stoppingDistance = 1.6f;
        pet->Add<PetFollow>();
        return pet;
    };
}

}  // namespace content
