/*
 * Checks that a patch fills the hole in the floor under a table's rug until the built rug covers
 * it instead. The helpers flatten meshes to x and z, so coverage is judged by the triangles
 * themselves. The test finds the patch before building, follows it through the rug's growth, and
 * then compares its corners with the rug.
 */
#include "content/models/Furniture.h"
#include "engine/render/MeshRenderer.h"
#include "play/Restaurant.h"
#include "restaurant/building/Block.h"

namespace test {
namespace {

using namespace game;
using engine::Mesh;
using engine::MeshRenderer;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

Vec2 Flat(Vec3 point) { return {point.x, point.z}; }

/// Seen from above, in the world.
bool UnderSomeFace(const MeshRenderer& renderer, Vec2 point) {
    const Mesh& mesh = *renderer.mesh;
    const auto at = [&](size_t corner) {
        return Flat(renderer.Owner()->ToWorld(mesh.vertices[mesh.indices[corner]].position));
    };
    // Tells by its sign on which side of the line from a to b the point lies: for a (0,0) and b
    // (2,0), the point (1,1) gives 2 and (1,-1) gives -2.
    const auto side = [](Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vec2 a = at(i), b = at(i + 1), c = at(i + 2);
        const float ab = side(a, b, point), bc = side(b, c, point), ca = side(c, a, point);
        // Inside means on the same side of all three edges. Either sign passes, so the winding
        // does not matter, and a point on an edge counts as covered.
        if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0)) return true;
    }
    return false;
}

// Hidden renderers are searched too, and an empty reference means that no patch lies there.
Ref<MeshRenderer> PatchUnder(const PlayTest& game, Vec3 at) {
    for (const Ref<MeshRenderer>& patch :
         game.Find("Grounds")->GetAllInChildren<MeshRenderer>(engine::Hidden::Include)) {
        const engine::Bounds box = patch->WorldBounds();
        const bool over = at.x > box.min.x && at.x < box.max.x && at.z > box.min.z && at.z < box.max.z;
        if (patch->Owner()->name == "FloorUnderRugs" && over) return patch;
    }
    return {};
}

TEST(FloorUnderRugs, FillsTheHoleUntilTheRugHasGrownOverIt) {
    PlayTest game = OpenRestaurant(1, {{"CoinAmount", 1000}});
    const Ref<Block> table = game.Find<Block>("BurgerTable1");
    const Vec3 middle = table->Owner()->Position();
    const Ref<MeshRenderer> patch = PatchUnder(game, middle);
    ASSERT_TRUE(patch);
    // The patch hangs under the floor it mends, so its parent's mesh is the one with the hole.
    EXPECT_FALSE(UnderSomeFace(*patch->Owner()->Parent()->Get<MeshRenderer>(), Flat(middle))) << "no hole";
    EXPECT_TRUE(patch->Enabled()) << "the spot is still to be built";

    game.Walk(table->Owner()->name);
    table->UnlockBuilding();
    game.Frames(2);
    EXPECT_TRUE(patch->Enabled()) << "the rug is still growing";
    game.Wait(2s);
    EXPECT_FALSE(patch->Enabled());

    Ref<MeshRenderer> rug;
    for (const Ref<MeshRenderer>& renderer : table->Owner()->GetAllInChildren<MeshRenderer>()) {
        if (renderer->HasTag(content::RugTag)) rug = renderer;
    }
    ASSERT_TRUE(rug);
    // Compared in world space and after the growth, since a rug that is still small would leave
    // these corners bare.
    for (const auto& vertex : patch->mesh->vertices) {
        const Vec2 corner = Flat(patch->Owner()->ToWorld(vertex.position));
        ASSERT_TRUE(UnderSomeFace(*rug, corner)) << "bare at " << corner.x << ", " << corner.y;
    }
}

}  // namespace
}  // namespace test
