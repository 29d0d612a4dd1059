/*
 * Builds the models that furnish a room in their variants and holds each to a limit of triangles.
 * ExpectWithin does the counting, while the test walks through the themes, VIP levels, items,
 * meals and looks.
 */
#include <gtest/gtest.h>

#include "content/models/Furniture.h"
#include "content/models/Items.h"
#include "content/models/Machines.h"
#include "engine/render/MeshRenderer.h"
#include "support/TestWorld.h"

namespace content {
namespace {

constexpr auto Themes = {Theme::Diner, Theme::Seaside, Theme::Piazza, Theme::Garden};

// Adds up the triangles of the model's renderers, three indices to a triangle, hidden parts
// included. A mesh used by two renderers counts twice, and a model without triangles fails too.
void ExpectWithin(Ref<Object> model, size_t budget) {
    size_t triangles = 0;
    for (const auto& renderer : model->GetAllInChildren<MeshRenderer>(Hidden::Include)) {
        triangles += renderer->mesh->indices.size() / 3;
    }
    EXPECT_GT(triangles, 0u) << model->name;
    EXPECT_LE(triangles, budget) << model->name;
}

TEST(Props, ThoseThatFillARoomKeepToTheirTriangleBudgets) {
    test::TestWorld world;
    for (const Theme theme : Themes) {
        for (int vipLevel = 0; vipLevel <= 3; ++vipLevel) {
            ExpectWithin(MakeChairModel(theme, vipLevel), 90);
            for (const int places : {2, 4, 6}) ExpectWithin(MakeTableModel(theme, places, vipLevel), 250);
        }
        // Relies on the values running without gaps from 0 to ExtraFoodFrenchFries. One added
        // after that would go untested.
        for (int item = 0; item <= static_cast<int>(ServiceType::ExtraFoodFrenchFries); ++item) {
            ExpectWithin(MakeItemModel(static_cast<ServiceType>(item), theme), 90);
            ExpectWithin(MakeProducerModel(static_cast<ServiceType>(item), theme), 700);
        }
    }
    for (int index = 0; index <= static_cast<int>(FoodType::Coffee); ++index) {
        const auto food = static_cast<FoodType>(index);
        for (const bool vip : {false, true}) {
            ExpectWithin(MakeMealModel(food, vip), 130);
            for (int look = 0; look < LeftoverLookCount; ++look) ExpectWithin(MakeLeftoverModel(food, vip, look), 45);
        }
    }
    for (int look = 0; look < LitterLookCount; ++look) ExpectWithin(MakeLitterModel(look), 45);
    ExpectWithin(MakeCoinModel(), 32);
}

}  // namespace
}  // namespace content
