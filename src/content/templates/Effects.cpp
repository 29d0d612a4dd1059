/*
 * Paints small particle pictures and combines them into the game's visual effects. LayersOf turns
 * an effect into an ordered list of particle styles, most of them built by a few shared recipes
 * that scale with count, speed or size. MakeEffect gives the first style to a root object and the
 * others to its children, so the particle system on the root stands for the whole effect.
 * AddEffect hangs such a tree on a parent and returns that system, while OneShotEffect wraps it in
 * a template whose copies start by themselves.
 */
#include "content/templates/Effects.h"

#include <vector>

#include "content/models/Parts.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Painter.h"

namespace content {
namespace {

using Facing = ParticleStyle::Facing;

constexpr Color SparkGold = Rgb(0xffd83a), SparkCream = Rgb(0xfff3b0), Ice = Rgb(0x8fe4ff), Flame = Rgb(0xff7a2e);

// The pictures are white or nearly so, and take their colour from the particle.

Sprite Picture(const std::string& name, void (*paint)(Painter&)) {
    // The painter is a plain function pointer, so the lambdas below cannot capture anything. Their
    // coordinates are laid out for this 64 by 64 canvas.
    return Sprite::Painted("Particle" + name, {64, 64}, paint);
}

Sprite Cloud() {
    return Picture("Cloud", [](Painter& p) {
        // The four circles are joined into one figure before the fill, so that the shading runs
        // over the cloud as a whole and not over each circle.
        p.Fill(Figure::Circle({32, 24}, 18) | Figure::Circle({18, 37}, 15) | Figure::Circle({46, 36}, 15) |
                   Figure::Circle({32, 44}, 15),
               {White, Rgb(0xd9dfee)});
    });
}

Sprite Star() {
    return Picture("Star", [](Painter& p) {
        const Figure star = Figure::Star(p.Center(), 25, 12);
        // The larger star goes first and the white one covers its middle, which leaves a darker
        // rim 3 wide (5 - 2). The rim stays darker than the middle whatever colour the particle
        // adds.
        p.Fill(star.Grown(5), Rgb(0xe0a070));
        p.Fill(star.Grown(2), White);
    });
}

Sprite Glint() {
    return Picture("Glint", [](Painter& p) {
        // Without an offset the blurred shadow becomes a soft glow round the thin star.
        p.Shadow(Figure::Circle(p.Center(), 14), {}, 12, White.WithAlpha(0.6f));
        p.Fill(Figure::Star(p.Center(), 29, 8, 4).Grown(1), White);
    });
}

Sprite Bubble() {
    return Picture("Bubble", [](Painter& p) {
        const Figure ball = Figure::Circle(p.Center(), 28);
        p.Fill(ball, {White.WithAlpha(0.85f), Rgb(0xb5e6ff, 0.75f)});
        p.Stroke(ball, 4, Rgb(0x7cc8f5));
        p.Fill(Figure::Arc(p.Center(), 17, 7, 285, 345), White);
    });
}

Sprite Ring() {
    return Picture("Ring", [](Painter& p) { p.Fill(Figure::Ring(p.Center(), 28, 5), White); });
}

Sprite Chevron() {
    return Picture("Chevron", [](Painter& p) {
        // As with the star, the grown grey arrow has to be painted before the white one, or it
        // would hide it.
        const Figure arrow = Figure::Path({{14, 42}, {32, 22}, {50, 42}}, 13);
        p.Fill(arrow.Grown(3), Rgb(0xa8a8a8));
        p.Fill(arrow, White);
    });
}

Sprite Footprint() {
    return Picture("Footprint", [](Painter& p) {
        p.Fill(Figure::Ellipse({32, 22}, {14, 19}) | Figure::Ellipse({32, 52}, {11, 9}), White);
    });
}

/// Has colours of its own.
Sprite Coin() {
    return Picture("Coin", [](Painter& p) {
        p.Fill(Figure::Circle(p.Center(), 30), Rgb(0xd98a12));
        p.Fill(Figure::Circle(p.Center(), 26), {Rgb(0xffea70), VipGold});
        p.Fill(Figure::Star(p.Center(), 15, 7).Grown(1), Rgb(0xe9a016));
    });
}

Sprite Paper() {
    return Picture("Paper", [](Painter& p) { p.Fill(Figure::RoundedRect(p.Center(), {56, 32}, 4), White); });
}

// clang-format off
ParticleStyle Shockwave(Color color, float width) {
    // The ring is born at a fifth of the wanted width and grows to the full width by the end of
    // its life: a width of 6 starts at 1.2 and ends at 1.2 * 5 = 6.
    constexpr float Growth = 5;
    return {.sprite = Ring(), .facing = Facing::Ground, .colors = {color}, .burst = 1, .spread = 0, .speed = {2, 2},
            .lifetime = {0.45f, 0.45f}, .size = {width / Growth, width / Growth}, .spin = {}, .drag = 10, .endScale = Growth};
}

// Speed and size both follow `size`, so a larger cloud also spreads further. At 1.3 the puffs are
// 0.91 to 1.56 large and start at 3.9 to 7.8. The negative gravity lets them drift upwards while
// the drag slows them.
ParticleStyle Clouds(std::vector<Color> colors, int count, float size) {
    return {.sprite = Cloud(), .colors = std::move(colors), .burst = count, .area = {0.3f, 0.1f, 0.3f}, .spread = 85,
            .speed = {size * 3, size * 6}, .lifetime = {0.45f, 0.75f}, .size = {size * 0.7f, size * 1.2f},
            .spin = {-90, 90}, .gravity = -2.5f, .drag = 5, .endScale = 0.4f};
}

ParticleStyle Glints(int count, Vec3 area) {
    // Half of the glints come at once and the rest over the half second that follows: a count of
    // 12 gives 6 in the burst and 12 * 0.5 = 6 from the rate. The halving is an integer division,
    // so an odd count rounds the burst down.
    return {.sprite = Glint(), .colors = {White, SparkGold, Ice}, .burst = count / 2, .rate = static_cast<float>(count),
            .duration = 0.5f, .area = area, .speed = {0.6f, 1.6f}, .lifetime = {0.5f, 0.9f}, .size = {0.6f, 1.1f},
            .spin = {-80, 80}, .endScale = 0.2f};
}

ParticleStyle Fountain(Sprite sprite, std::vector<Color> colors, int count, float speed, float size) {
    return {.sprite = std::move(sprite), .colors = std::move(colors), .burst = count, .spread = 42,
            .speed = {speed * 0.6f, speed}, .lifetime = {0.8f, 1.2f}, .size = {size * 0.7f, size}, .spin = {-260, 260},
            .gravity = 12, .drag = 1, .endScale = 0.7f};
}

ParticleStyle Rising(Color color, bool loops) {
    // A looping effect gets by with 5 chevrons a second, while one that ends soon needs 14 to be
    // noticed. There is no spread and no spin, so that the chevrons rise straight and keep
    // pointing the same way.
    return {.sprite = Chevron(), .colors = {color}, .rate = loops ? 5.0f : 14.0f, .loops = loops, .area = {0.7f, 0.2f, 0.7f},
            .spread = 0, .speed = {2, 3.2f}, .lifetime = {0.6f, 0.9f}, .size = {0.45f, 0.65f}, .spin = {}};
}

/// The first is the effect itself, and the others play along with it.
std::vector<ParticleStyle> LayersOf(Effect effect) {
    switch (effect) {
        case Effect::Confetti:
            return {{.sprite = Paper(), .facing = Facing::Tumbling,
                     .colors = {Rgb(0xff4d5a), SparkGold, Rgb(0x45d06a), Rgb(0x3fa9ff), Rgb(0xb56bff), Rgb(0xff8ad0)},
                     .burst = 70, .area = {0.5f, 0.1f, 0.5f}, .spread = 45, .speed = {7, 15}, .lifetime = {1.2f, 1.9f},
                     .size = {0.28f, 0.42f}, .spin = {300, 700}, .gravity = 8, .drag = 2.8f},
                    Clouds({White}, 10, 1.3f), Shockwave(White, 6)};
        case Effect::Puff: return {Clouds({White}, 10, 1.15f)};
        case Effect::DirtCloud: return {Clouds({Rgb(0xc9a47a), Rgb(0xa8825c), Rgb(0xdcc39f)}, 10, 1.15f)};
        case Effect::Sparkle: return {Glints(12, {0.9f, 0.3f, 0.9f})};
        case Effect::StarBurst:
            return {Fountain(Star(), {SparkGold, SparkCream}, 26, 14, 0.95f), Glints(40, {4, 0.5f, 4}), Shockwave(SparkGold, 12)};
        case Effect::Suds:
            return {{.sprite = Bubble(), .rate = 28, .loops = true, .area = {0.55f, 0.05f, 0.55f}, .spread = 35,
                     .speed = {0.5f, 1.4f}, .lifetime = {0.6f, 1.1f}, .size = {0.2f, 0.45f}, .spin = {}, .gravity = -0.8f,
                     .endScale = 1.4f}};
        // White leaves the coin in the colours it was painted with.
        case Effect::CoinBurst: return {Fountain(Coin(), {White}, 14, 9, 0.55f), Glints(6, Vec3(0.5f))};
        case Effect::Anger:
            return {{.sprite = Sprite::Emoji("💢"), .rate = 2.5f, .duration = 1.1f, .area = {0.35f, 0.05f, 0},
                     .speed = {0.5f, 0.8f}, .lifetime = {0.6f, 0.6f}, .size = {0.55f, 0.65f}, .spin = {}, .endScale = 1.6f},
                    Clouds({Rgb(0x8b8494)}, 5, 0.45f)};
        case Effect::Sweat:
            return {{.sprite = Sprite::Emoji("💧"), .burst = 2, .rate = 6, .area = {0.3f, 0, 0.1f}, .spread = 60,
                     .speed = {2, 3}, .lifetime = {0.5f, 0.7f}, .size = {0.35f, 0.48f}, .spin = {}, .gravity = 8}};
        case Effect::LevelUp:
            return {Rising(Rgb(0x5cf06a), false), Fountain(Star(), {SparkGold}, 10, 9, 0.55f), Shockwave(SparkGold, 4.5f)};
        case Effect::SpeedTrail:
            return {{.sprite = Cloud(), .colors = {White, Ice}, .rate = 22, .loops = true, .area = {0.2f, 0.05f, 0.2f},
                     .speed = {0.4f, 1}, .lifetime = {0.35f, 0.55f}, .size = {0.35f, 0.6f}, .spin = {-120, 120},
                     .endScale = 0.2f}};
        case Effect::Strength: return {Rising(Flame, true)};
        // Leaves the switch for the style below it, which also gives the function a result after
        // the last case.
        case Effect::Footprints: break;
    }
    // Neither a burst nor a rate is set, because the prints are emitted from outside: BuildSand
    // hands this system to the player's RingBuffer. Each print lies flat on the ground for 4
    // seconds.
    return {{.sprite = Footprint(), .facing = Facing::Ground, .colors = {Rgb(0x9a7440, 0.55f)}, .lifetime = {4, 4},
             .size = {0.42f, 0.42f}, .spin = {}}};
}
// clang-format on

Ref<Object> MakeEffect(Effect effect) {
    const Ref<Object> root = Object::Create("Effect");
    // The list is a temporary that lives until the loop ends, so its styles can be moved out.
    for (ParticleStyle& style : LayersOf(effect)) {
        // The root has no system in the first round and takes the first style itself; from then on
        // every style gets a child. For Confetti the paper sits on the root, with the clouds and
        // the shockwave below it.
        const Ref<Object> layer = root->Get<ParticleSystem>() ? root->AddChild("Layer") : root;
        layer->Add<ParticleSystem>()->style = std::move(style);
    }
    return root;
}

}  // namespace

Ref<ParticleSystem> AddEffect(Ref<Object> parent, Effect effect, Vec3 at) {
    return parent->Attach(MakeEffect(effect), at)->Get<ParticleSystem>();
}

Template OneShotEffect(Effect effect) {
    return [effect] {
        const Ref<Object> root = MakeEffect(effect);
        for (const Ref<ParticleSystem>& layer : root->GetAllInChildren<ParticleSystem>(Hidden::Include)) {
            layer->playOnEnable = true;
            // A looping style such as Suds would never be done, so looping is switched off for
            // every layer of a one-shot copy.
            layer->style.loops = false;
        }
        // Set on the root only, as the child layers go when the root is destroyed.
        root->Get<ParticleSystem>()->destroyWhenDone = true;
        return root;
    };
}

}  // namespace content
