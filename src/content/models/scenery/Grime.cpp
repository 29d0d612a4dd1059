/*
 * Makes the see-through dirt that lies on floors: an even layer of dust and separate stains. Dust
 * is a plain rectangle with a painted, repeating texture, while stains are shaped by their mesh
 * and have no texture. Both end in MakeOverlay, which gives them the same transparent material and
 * drawing order.
 */
#include "content/models/Scenery.h"
#include "content/models/scenery/Noise.h"
#include "content/models/scenery/Shapes.h"

namespace content {
namespace {

using namespace scenery;

constexpr int DustPixels = 256;
/// Units of floor after which the dust repeats.
constexpr float DustSpan = 13;
constexpr float DustHeight = 0.008f;
/// Before everything else that is see-through and lies on the floor.
constexpr int GrimeOrder = -10;

Color DustAt(Vec2 uv) {
    // The cell count is passed on as the period of the noise, so that the left and right edges of
    // the texture match. It has to be whole for that.
    const auto octave = [&](int cells) { return Noise(uv * static_cast<float>(cells), cells); };
    const float grain = octave(90);
    // The weights add up to 1, with the broadest patches counting most.
    const float depth = 0.46f * octave(8) + 0.34f * octave(17) + 0.2f * octave(41);
    const Color film = Lerp(Rgb(0xa08562, 0.46f), Rgb(0x8d7050, 0.66f), glm::smoothstep(0.25f, 0.55f, depth));
    // Rising from 0 to 1 between 0.6 and 0.63 gives mud a crisp edge, whereas the film below it
    // thickens gradually from 0.25 to 0.55.
    const Color mud = Lerp(film, DirtBrown.WithAlpha(0.76f), glm::smoothstep(0.6f, 0.63f, depth));
    return Lerp(mud, DirtBrown.Shaded(0.8f), 0.35f * glm::smoothstep(0.86f, 0.95f, grain));
}

TexturePtr PaintDust() {
    auto texture = std::make_shared<Texture>(IVec2(DustPixels));
    texture->repeats = true;
    for (int y = 0; y < DustPixels; ++y) {
        // Coordinates stop at 255/256, as 1 would repeat the column or row at 0.
        for (int x = 0; x < DustPixels; ++x) texture->SetPixel(x, y, DustAt(Vec2(x, y) / float{DustPixels}));
    }
    texture->Apply();
    return texture;
}

Ref<Object> MakeOverlay(const std::string& name, MeshPtr mesh, TexturePtr texture) {
    const Ref<Object> object = Object::Create(name);
    object->Add<MeshRenderer>(std::move(mesh), Shadow::None)->material = {
        .transparent = true, .order = GrimeOrder, .texture = std::move(texture)};
    return object;
}

void SculptStains(MeshBuilder& b, Vec2 size) {
    constexpr int Lobes = 12;
    // A fixed seed gives equal sizes equal stains, which the shared mesh relies on.
    Generator chance(7);
    const float radius = 0.26f * std::min(size.x, size.y);
    Divide(size.x, 0.45f, [&](int i, float x, float) {
        // Stains alternate between the two halves of the depth. At most they reach 0.17 + 0.26 *
        // 1.1 = 0.456 of it from the middle, so they stay inside.
        const Vec3 at{(x - size.x / 2) * 0.75f, 0.002f, (i % 2 ? 0.17f : -0.17f) * size.y};
        std::vector<Vec2> splash = Oval(Vec2(0), Vec2(radius), Lobes);
        for (Vec2& point : splash) point *= chance.Range(0.65f, 1.1f);
        b.Polygon({at}, splash, DirtBrown.Shaded(chance.Range(0.85f, 1.2f)).WithAlpha(0.8f));
        // A small drop on the opposite side, 1.6 times as far from the middle.
        b.Disc({at * Vec3(1, 1, -1.6f)}, radius * 0.25f, DirtBrown.WithAlpha(0.8f), 6);
    });
}

}  // namespace

Ref<Object> MakeDustModel(Vec2 size) {
    // Painted on the first call and shared by every later one. The texture coordinates grow with
    // the size instead, so a floor 26 wide shows the pattern twice at the same scale.
    static const TexturePtr dust = PaintDust();
    return MakeOverlay("Dust", MeshBuilder().Plane({AxisY * DustHeight}, size, White, size / DustSpan).Build(), dust);
}

Ref<Object> MakeStainModel(Vec2 size) {
    const MeshPtr stains =
        SharedMesh(fmt::format("Stains{}x{}", size.x, size.y), [&](MeshBuilder& b) { SculptStains(b, size); });
    return MakeOverlay("Stain", stains, nullptr);
}

}  // namespace content
