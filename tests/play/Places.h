#pragma once

#include "content/data/RestaurantPlan.h"
#include "engine/scene/Object.h"

namespace test {

/// A place of the restaurant that the player stands on or walks up to, as the scene draws it.
struct Place {
    /// The piece that it belongs to, then what it is: "BurgerTable3 BuildSpot".
    std::string name;
    /// Null only for a solid that belongs to no piece.
    const content::Piece* piece = nullptr;
    /// The piece's own build spot, which is there only until the piece is built. Anything else of a piece comes once
    /// it is built.
    bool isSpot = false;
    /// On the floor, in x and z; y is left at zero.
    engine::Bounds outline;
    engine::Ref<engine::Object> object;
};

/// The floor inside the dashed outline under that object, as it is drawn at rest.
engine::Bounds DrawnOutline(engine::Ref<engine::Object> spot);

/// Every place of the scene that is open, hidden or not yet built: build spots, pads, the robot's dock, presents,
/// finds, showcases, reward spots and money piles.
std::vector<Place> PlacesOf(const content::RestaurantPlan& plan);

/// The labels that the places show on their floor or over it: the badges of build spots, and the signs that face
/// the camera over pads, presents, showcases, machines, counters and tables. Each is the object under which the
/// whole label is drawn, and its outline is the point of the floor beneath that object. The upgrade menus are left
/// out, as they are panels that hold the player; so is whatever belongs to no piece, such as the guests' bubbles.
std::vector<Place> LabelsOf(const content::RestaurantPlan& plan);

/// Every solid box of the scene, as it covers the floor: walls, props, furniture, fences. `piece` is null for what
/// belongs to none.
std::vector<Place> SolidsOf(const content::RestaurantPlan& plan);

struct Layout {
    std::vector<Place> places;
    std::vector<Place> solids;
};

/// The places and solids of a restaurant, each at its full size: the build spots and fences as they are before
/// anything is built, and the rest as it stands once everything is. Launches the restaurant twice.
Layout LayoutOf(int restaurant);

/// What must be built before this block's spot can appear: its parent, or the block that opens its zone; null for the
/// restaurant's first.
const content::Piece* Predecessor(const content::RestaurantPlan& plan, const content::Piece& block);

/// Whether both can be on the floor at once: a block's build spot is gone once it is built, and whatever needs the
/// block comes only then.
bool MayMeet(const content::RestaurantPlan& plan, const Place& one, const Place& other);

/// How far apart two outlines lie in x and in z; negative where they overlap.
engine::Vec2 Gaps(const engine::Bounds& one, const engine::Bounds& other);

}  // namespace test
