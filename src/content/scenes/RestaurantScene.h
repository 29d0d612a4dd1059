#pragma once

#include "content/scenes/Site.h"

namespace content {

/// Turns any restaurant's plan into a scene.
void AssembleRestaurant(const RestaurantPlan& plan, const Catalogues& catalogues, bool tutorial, Ref<Object> root);

// Its steps, in order.

/// The per-scene managers, `GameManager` first, and the sun.
void AddManagers(Site& site);
/// The player and the camera that follows it.
void AddPlayer(Site& site);
/// The canvases, the joysticks, the HUD and its panels.
void AddScreens(Site& site);
/// The ground to walk on, and the floors, walls and props.
void AddGrounds(Site& site);
/// Once the pieces are built: leaves out the floor under their rugs, and fills the hole while a rug is missing.
void LeaveOutTheFloorUnderRugs(Site& site);
/// The fixtures, then the blocks.
void AddPieces(Site& site);
/// The derelict first visit of zone 1.
void AddCleanUp(Site& site);
void AddTutorial(Site& site);

}  // namespace content
