/*
 * Makes the large pictures for offers and rewards in two ways. Coins, gems, sun and moon are
 * painted from flat figures on a square canvas, while people, machines and gifts are rendered from
 * 3D models through ModelPicture, some of them after being arranged into a small scene. Each
 * picture has a name under "Reward/", which also carries the heap size or the skin where these
 * change the image. A new variant therefore needs a name of its own.
 */
#include "content/screens/rewards/RewardArt.h"

#include <fmt/format.h>

#include "content/models/Items.h"
#include "content/models/Machines.h"
#include "content/models/Parts.h"
#include "content/models/People.h"
#include "content/screens/KitArt.h"
#include "engine/ui/Painter.h"

namespace content::ui {

namespace {

// Coordinates in the painted pictures are in this 256 by 256 space, with y growing downwards.
const IVec2 PictureSize{256};
constexpr int ModelPixels = 512;

/// One thing in a heap, which is painted from the back to the front.
struct Heaped {
    Vec2 at;
    // The number of coins in a stack, or the radius of a gem.
    float amount;
    /// The smallest heap that has it.
    int fromSize;
};

void PaintSparkles(Painter& p, Color color) {
    // x and y give the place of a sparkle and z its outer radius.
    for (const Vec3& spark : {Vec3(34, 78, 17), Vec3(222, 58, 21), Vec3(196, 22, 10)}) {
        p.Fill(Figure::Star(Vec2(spark), spark.z, spark.z * 0.32f, 4), color);
    }
}

// `foot` is the centre of the lowest coin's base. Coins are painted from the bottom up, so each
// one covers the top of the one below and only the last shows its whole face.
void PaintCoinStack(Painter& p, Vec2 foot, int coins) {
    constexpr float Thickness = 15;
    const Vec2 radii{39, 19};
    for (int i = 0; i < coins; ++i) {
        // Each coin lies 15 higher than the last, and every third one, starting with the second,
        // is shifted 4 to the right so that the stack looks uneven.
        const Vec2 base = foot + Vec2(i % 3 == 1 ? 3 : -1, -Thickness * static_cast<float>(i));
        // The body is 12 high while coins are 15 apart; the 3 units between them are filled by the
        // dark outline, which is grown by 3.
        const Vec2 top = base - Vec2(0, Thickness - 3);
        const Figure coin = Figure::Ellipse(base, radii) | Figure::Ellipse(top, radii) |
                            Figure::RoundedRect((base + top) / 2.f, {2 * radii.x, Thickness - 3}, 0);
        p.Fill(coin.Grown(3), Rgb(0x8f4e0a));
        p.Fill(coin, Rgb(0xf0a016));
        p.Fill(Figure::Ellipse(top, radii), {Rgb(0xfff08a), Rgb(0xffcb2b)});
        p.Stroke(Figure::Ellipse(top, radii * 0.66f), 3.5f, Rgb(0xeda012));
    }
}

// Corners are given for a gem of radius 1 around the origin and scaled by `facet`, so the shape
// stays the same at any size.
void PaintGem(Painter& p, Vec2 middle, float radius) {
    const auto facet = [&](std::vector<Vec2> corners) {
        for (Vec2& corner : corners) corner = middle + corner * radius;
        return Figure::Polygon(std::move(corners));
    };
    const Vec2 left{-1, -0.25f}, right{1, -0.25f}, topLeft{-0.55f, -0.85f}, topRight{0.55f, -0.85f}, tip{0, 0.95f};
    const Vec2 innerLeft{-0.4f, -0.25f}, innerRight{0.4f, -0.25f};
    const Figure gem = facet({left, topLeft, topRight, right, tip});
    p.Fill(gem.Grown(4), Rgb(0x5a1a86));
    // The whole gem is filled first, because the facets below don't cover it all: two triangles
    // beside the top one and the large middle one down to the tip keep this colour.
    p.Fill(gem, Rgb(0xdf74fc));
    p.Fill(facet({left, topLeft, innerLeft}), Rgb(0xf3b8ff));
    p.Fill(facet({innerLeft, {0, -0.85f}, innerRight}), Rgb(0xfbdcff));
    p.Fill(facet({innerRight, topRight, right}), Rgb(0xc95cf5));
    p.Fill(facet({left, innerLeft, tip}), Rgb(0xc552f2));
    p.Fill(facet({innerRight, right, tip}), Rgb(0x9a33d6));
}

void PaintSmile(Painter& p, Vec2 middle, Color color) {
    for (const float side : {-1.f, 1.f}) {
        // The arc ends at 430 degrees, which is 70 after a full turn, so it runs from 290 through
        // zero. The mouth's arc is centred on 180, the opposite side, and so curves the other way.
        p.Fill(Figure::Arc(middle + Vec2(26 * side, -4), 11, 6, 290, 430), color);
        p.Fill(Figure::Ellipse(middle + Vec2(42 * side, 14), {12, 8}), Rgb(0xff7a59, 0.6f));
    }
    p.Fill(Figure::Arc(middle + Vec2(0, 10), 20, 6, 120, 240), color);
}

Sprite ModelPicture(const std::string& name, Template model, float yaw, float pitch) {
    return Sprite::OfModel("Reward/" + name, std::move(model), {.yaw = yaw, .pitch = pitch, .pixels = ModelPixels});
}

// Returns a function that builds the scene, so nothing is created until the picture needs its
// model. The closure owns its copy of the skin's template and can outlive the caller's. Carrier
// works likewise.
Template Skater(Template skin) {
    return [skin = std::move(skin)] {
        const auto scene = Object::Create("Skater");
        scene->Attach(MakeSkateboardModel(), Vec3(0), 70);
        // The skin is raised by the height of the board to stand on it.
        scene->Attach(skin(), AxisY * SkateboardHeight);
        return scene;
    };
}

void SculptPlateTower(MeshBuilder& mesh) {
    constexpr int Plates = 12;
    constexpr float Step = 0.13f;
    constexpr Color Glazes[] = {White, Blue, White, Orange};
    for (int i = 0; i < Plates; ++i) {
        const auto level = static_cast<float>(i);
        // Half a step is added because a plate is placed by its middle, so the lowest one rests on
        // the ground and twelve reach 12 * 0.13 = 1.56. The sine sways the tower sideways by at
        // most 0.05.
        const Vec3 at{0.05f * std::sin(level * 0.6f), Step * (level + 0.5f), 0};
        mesh.Cone({at}, 0.2f, 0.34f, Step, Glazes[i % std::size(Glazes)], 16);
    }
}

Template Carrier(Template skin) {
    return [skin = std::move(skin)] {
        const auto scene = Object::Create("Carrier");
        scene->Attach(skin());
        for (const float x : {-0.85f, 0.85f}) scene->Attach(MeshObject("PlateTower", SculptPlateTower), {x, 0, -0.2f});
        return scene;
    };
}

Ref<Object> MakeVacuum() {
    const auto scene = Object::Create("Vacuum");
    scene->Attach(MakeVacuumBodyModel(), {0, 0, -0.35f});
    scene->Attach(MakeVacuumHandleModel(), {0, 0.85f, -0.2f});
    for (int look = 0; look < 3; ++look) {
        const auto step = static_cast<float>(look);
        // The litter forms a rising line in front of the nozzle: the three pieces are at heights
        // 0.25, 0.6 and 0.95, each turned 70 degrees further than the one before.
        scene->Attach(MakeLitterModel(look), {0.4f - 0.3f * step, 0.25f + 0.35f * step, 1.25f - 0.1f * step},
                      70 * step);
    }
    return scene;
}

}  // namespace

Sprite CoinsPicture(int size) {
    // Ordered by the y of the foot, so nearer stacks are painted over those behind; a new stack
    // must be put in at its place. Size 0 shows two stacks, size 1 five and size 2 all eight.
    static const Heaped Stacks[] = {{{128, 168}, 8, 2}, {{56, 182}, 5, 2}, {{200, 182}, 6, 2}, {{164, 190}, 6, 1},
                                    {{96, 192}, 5, 0},  {{48, 216}, 2, 1}, {{208, 216}, 3, 1}, {{150, 218}, 3, 0}};
    return Sprite::Painted(fmt::format("Reward/Coins{}", size), PictureSize, [size](Painter& p) {
        // Smaller heaps lack the stacks at the back, so the rest moves up to stay near the middle:
        // by 24 for size 0, 12 for size 1 and nothing for size 2.
        const Vec2 lift{0, 12.f * static_cast<float>(2 - size)};
        for (const Heaped& stack : Stacks) {
            if (size >= stack.fromSize) PaintCoinStack(p, stack.at - lift, static_cast<int>(stack.amount));
        }
        PaintSparkles(p, Gold);
    });
}

Sprite GemsPicture(int size) {
    // Size 0 shows only the large gem, size 1 three gems and size 2 all five. The large one comes
    // last to lie over its neighbours.
    static const Heaped Gems[] = {
        {{84, 92}, 42, 2}, {{172, 92}, 42, 2}, {{54, 168}, 46, 1}, {{202, 168}, 46, 1}, {{128, 150}, 72, 0}};
    return Sprite::Painted(fmt::format("Reward/Gems{}", size), PictureSize, [size](Painter& p) {
        for (const Heaped& gem : Gems) {
            if (size >= gem.fromSize) PaintGem(p, gem.at, gem.amount);
        }
        PaintSparkles(p, Lighter(Purple, 0.3f));
    });
}

Sprite SunPicture() {
    return Sprite::Painted("Reward/Sun", PictureSize, [](Painter& p) {
        // With the outline, the flames reach 114 + 6 + 4 = 124 from the centre, just inside the
        // 128 of the canvas. The disc's radius of 76 is less than the 82 of the notches, so an
        // orange ring stays visible around it.
        const Figure flames = Figure::Star(p.Center(), 114, 82, 12).Grown(6);
        p.Fill(flames.Grown(4), Rgb(0xc2620a));
        p.Fill(flames, {Rgb(0xffb52b), Rgb(0xff8d1a)});
        p.Fill(Figure::Circle(p.Center(), 76), {Rgb(0xfff59a), Rgb(0xffcf33)});
        PaintSmile(p, p.Center(), Ink);
    });
}

Sprite MoonPicture() {
    return Sprite::Painted("Reward/Moon", PictureSize, [](Painter& p) {
        const Figure sky = Figure::Circle(p.Center(), 118);
        p.Fill(sky.Grown(5), Rgb(0x1f1a52));
        p.Fill(sky, {Rgb(0x2f2c85), Rgb(0x6a55c9)});
        // Cutting a second, offset circle out of the first leaves the crescent.
        const Figure moon = Figure::Circle({116, 122}, 72) - Figure::Circle({152, 100}, 62);
        // A shadow without an offset spreads evenly and reads as a glow.
        p.Shadow(moon, {0, 0}, 14, Gold.WithAlpha(0.6f));
        p.Fill(moon.Grown(2), {Rgb(0xfff7b8), Gold});
        for (const Vec3& star : {Vec3(164, 92, 17), Vec3(204, 132, 11), Vec3(138, 42, 9), Vec3(40, 100, 6)}) {
            p.Fill(Figure::Star(Vec2(star), star.z, star.z / 2).Grown(1), Rgb(0xfff7b8));
        }
        const Figure cloud =
            Figure::Line({118, 206}, {196, 206}, 34) | Figure::Circle({144, 188}, 23) | Figure::Circle({174, 192}, 18);
        p.Fill(cloud, {White, Rgb(0xd3d0f7)});
    });
}

Sprite SkaterPicture(const game::ShopItem* skin) {
    return skin ? ModelPicture("Skater" + skin->Name(), Skater(skin->prefab), 200, 14)
                : ModelPicture("Skater", Skater(SkinModel("boy")), 200, 14);
}

Sprite CarrierPicture(const game::ShopItem* skin) {
    return skin ? ModelPicture("Carrier" + skin->Name(), Carrier(skin->prefab), 190, 12)
                : ModelPicture("Carrier", Carrier(SkinModel("girl")), 190, 12);
}
Sprite RobotPicture() { return ModelPicture("Robot", MakeCleanBotModel, 205, 28); }
Sprite VacuumPicture() { return ModelPicture("Vacuum", MakeVacuum, 245, 20); }
Sprite CourierPicture() { return ModelPicture("Courier", MakeCourierModel, 215, 10); }
Sprite ChefPicture() { return ModelPicture("Chef", SkinModel("chef"), 195, 8); }
Sprite GiftPicture() { return ModelPicture("Gift", MakeGiftBoxModel, 30, 22); }
Sprite MoneyBagPicture() { return ModelPicture("MoneyBag", MakeMoneyBagModel, 10, 12); }

}  // namespace content::ui
