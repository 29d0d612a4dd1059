#pragma once

#include "content/models/Parts.h"
#include "restaurant/customers/FoodType.h"

// Food and goods, shared by trays, carried items and the big models on signs. At full size each stands on its origin,
// is at most 0.45 across and 0.36 tall. `sides` is how finely round things are cut.
namespace content::props {

using Dish = void (*)(MeshBuilder& mesh, int sides);

void Burger(MeshBuilder& mesh, int sides);
void Fries(MeshBuilder& mesh, int sides);
void Soda(MeshBuilder& mesh, int sides);
void PaperCup(MeshBuilder& mesh, int sides);
void CoffeeCup(MeshBuilder& mesh, int sides);
void Donut(MeshBuilder& mesh, int sides);
void Cake(MeshBuilder& mesh, int sides);
void Goblet(MeshBuilder& mesh, int sides);
void Lemon(MeshBuilder& mesh, int sides);
void SprayBottle(MeshBuilder& mesh, int sides);
void PaperRoll(MeshBuilder& mesh, int sides);
// These three lie flat.
void Fish(MeshBuilder& mesh, int sides);
void Shrimp(MeshBuilder& mesh, int sides);
void Pizza(MeshBuilder& mesh, int sides);

void Serve(MeshBuilder& mesh, Dish dish, Vec3 at, float scale = 1, int sides = 6, float yaw = 0);
/// The dish as a sign: `size` across, standing on `foot`, and tipped towards the camera if it is a flat one.
void Emblem(MeshBuilder& mesh, Dish dish, Vec3 foot, float size);
Dish DishOf(FoodType food);

}  // namespace content::props
