#pragma once

#include "content/Content.h"

namespace content {

/// The pet of that model, ready to follow the player. An unknown name gives an empty template.
Template PetTemplate(std::string_view modelName);

}  // namespace content
