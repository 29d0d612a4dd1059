#pragma once

#include <functional>
#include <vector>

#include "content/data/RestaurantPlan.h"
#include "engine/render/Mesh.h"

namespace content::scenery {

/// Lays flat coloured shapes on the ground, in world x and z, and cuts them to an area. Floors are made of these
/// rather than of textures: they stay crisp at a slant and are the cheapest thing there is to fill.
class Paving {
public:
    /// All of them fit under the next floor.
    enum class Coat { Base, Marking, Detail };
    struct Corner {
        Vec2 at;
        Color color;
    };

    const Area area;
    /// Parts of the area that another floor covers. Nothing is laid there, since pixels that are drawn over cost as
    /// much to fill as those that are seen.
    const std::vector<Area> hidden;
    /// When there are any, only what lies inside them is laid. They must not overlap.
    const std::vector<Area> kept;

    explicit Paving(const Area& area, std::vector<Area> hidden = {}, std::vector<Area> kept = {})
        : area(area), hidden(std::move(hidden)), kept(std::move(kept)) {}

    /// Shapes must be convex.
    void Blend(std::vector<Corner> corners, Coat coat = Coat::Base);
    void Shape(const std::vector<Vec2>& outline, Color color, Coat coat = Coat::Base);
    void Rect(Vec2 min, Vec2 max, Color color, Coat coat = Coat::Base);
    void Spot(Vec2 center, Vec2 radii, Color color, int sides, Coat coat = Coat::Marking);
    /// A band along the inside of the area's edge.
    void Border(float width, Color color);

    /// Covers the area with colours that are taken `step` apart and run into each other.
    void Wash(float step, const std::function<Color(Vec2)>& colorAt);
    /// Covers the area with rows of stones or planks of slightly different shades, each row shifted by `stagger`.
    void Courses(Vec2 size, float stagger, Color color, Color joint);

    /// Visits the cells of a grid, laid from the world's origin, that touch the area.
    void ForEachCell(Vec2 size, const std::function<void(IVec2 cell, Vec2 min)>& visit) const;
    /// Visits points about `spacing` apart.
    void Strew(float spacing, const std::function<void(Vec2 at, Generator& chance)>& visit) const;

    MeshPtr Build() const;

private:
    /// Lays a convex shape, less the hidden parts from `firstHidden` on.
    void Lay(std::vector<Corner> corners, float height, size_t firstHidden);

    Mesh mesh;
};

}  // namespace content::scenery
