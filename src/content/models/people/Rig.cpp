/*
 * Builds a person as a tree of objects: the trunk under a root, and the head, arms and legs under
 * the trunk. MakePerson gives each joint a mesh from one of the Sculpt functions, and adds the
 * animator that moves the joints by name. Clothes are placed by Wrap and OnTrunk, which measure
 * against the same TrunkProfile that SculptTrunk turns into the body, so a change to that profile
 * moves both together.
 */
#include "content/models/people/Rig.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/models/People.h"
#include "content/models/people/PoseCues.h"
#include "content/models/people/Shapes.h"

namespace content::people {
namespace {

/// (radius, height), from the hips to the neck.
const std::array<Vec2, 4> TrunkProfile{{{0.27f, -0.06f}, {0.325f, 0.1f}, {0.28f, 0.42f}, {0.13f, 0.6f}}};
constexpr float TrunkDepth = 0.85f;
constexpr int TrunkSides = 8;
constexpr int LimbSides = 6;
constexpr float ClothThickness = 0.016f;

float TrunkRadius(float height) {
    size_t upper = 1;
    while (upper + 1 < TrunkProfile.size() && TrunkProfile[upper].y < height) ++upper;
    const Vec2 from = TrunkProfile[upper - 1], to = TrunkProfile[upper];
    return Lerp(from.x, to.x, (height - from.y) / (to.y - from.y));
}

// The layer is added to the radius before the flattening, so cloth is a little thinner in front
// and behind than at the sides.
Vec3 TrunkPoint(float yaw, float height, int layer) {
    const float radius = TrunkRadius(height) + ClothThickness * static_cast<float>(layer);
    return OnBall(yaw, 0, radius) * Vec3(1, 1, TrunkDepth) + AxisY * height;
}

void SculptTrunk(MeshBuilder& mesh, const Outfit& outfit) {
    const Place flattened{.scale = {1, 1, TrunkDepth}};
    // The girth also widens the pieces in `onTrunk`, which is why Wrap and OnTrunk can work with
    // the plain profile.
    mesh.Group({.scale = {outfit.girth, 1, outfit.girth}}, [&] {
        const auto& [hips, waist, chest, neck] = TrunkProfile;
        mesh.Lathe(flattened, {waist, chest, neck}, outfit.top, TrunkSides);
        if (outfit.cut == Cut::Dress) {
            mesh.Lathe({}, {{0, -0.14f}, {0.45f, -0.17f}, {0.39f, 0.03f}, {0.25f, 0.22f}}, outfit.bottom, TrunkSides);
        } else {
            // Starting at radius 0 closes the body from below.
            mesh.Lathe(flattened, {{0, hips.y - 0.04f}, hips, waist}, outfit.bottom, TrunkSides);
        }
        for (const Sculpt& piece : outfit.onTrunk) piece(mesh);
    });
}

void SculptHead(MeshBuilder& mesh, const Outfit& outfit) {
    mesh.Group(HeadPlace(), [&] {
        if (outfit.humanHead) {
            mesh.Lathe({}, {{0, -1}, {0.68f, -0.8f}, {0.97f, -0.3f}, {0.97f, 0.2f}, {0.72f, 0.68f}, {0, 0.98f}},
                       outfit.skin, 12);
            Eyes(mesh);
            Cheeks(mesh, outfit.skin);
            Smile(mesh);
        }
        for (const Sculpt& piece : outfit.onHead) piece(mesh);
    });
}

void SculptArm(MeshBuilder& mesh, const Outfit& outfit) {
    const float cuff = outfit.sleeves == Sleeves::Long ? -0.29f : -0.17f;
    mesh.Lathe({}, {{0.11f, cuff}, {0.105f, 0}, {0, 0.08f}}, outfit.top, LimbSides);
    // The skin begins 0.03 inside the sleeve, so no gap opens at the cuff.
    mesh.Lathe({}, {{0, -0.455f}, {0.105f, -0.405f}, {0.08f, cuff + 0.03f}}, outfit.skin, LimbSides);
}

void SculptLeg(MeshBuilder& mesh, const Outfit& outfit) {
    constexpr float Ankle = -0.36f;
    const float hem = outfit.cut == Cut::Shorts ? -0.17f : Ankle;
    // Trousers need only cloth, a dress only skin, and shorts both, with the skin showing below
    // the hem.
    if (outfit.cut != Cut::Dress) mesh.Lathe({}, {{0.115f, hem}, {0.135f, 0.04f}}, outfit.bottom, LimbSides);
    if (outfit.cut != Cut::Trousers) mesh.Lathe({}, {{0.085f, Ankle}, {0.1f, 0}}, outfit.skin, LimbSides);
    // The leg's joint is at the hips, so HipHeight below it is the ground when the person stands.
    mesh.Lathe({{0, -HipHeight, 0.05f}, {}, {1, 1, 1.55f}}, {{0, 0}, {0.135f, 0.01f}, {0.115f, 0.12f}, {0, 0.17f}},
               outfit.shoes, LimbSides);
}

}  // namespace

std::vector<std::string> JointNames() {
    return {"Trunk", std::string(HeadName), "LeftArm", "RightArm", "LeftLeg", "RightLeg"};
}

// Tipped back, so that a camera high above still sees the face.
Place HeadPlace() { return {{0, 0.35f, 0.02f}, {-14, 0, 0}, {0.45f, 0.41f, 0.42f}}; }

Ref<Object> MakePerson(const Outfit& outfit, AnimatorControllerPtr controller) {
    // Refers into the controller, which is therefore moved away only after the last joint has been
    // added. It must follow the order of Joint.
    const std::vector<std::string>& names = controller->joints;
    const auto addJoint = [&](Ref<Object> parent, Joint joint, Vec3 at, const char* part, auto sculpt) {
        const Ref<Object> object = parent->AddChild(names[joint], at);
        // Both arms use the same key, as do both legs, so each pair shares one mesh.
        object->Add<MeshRenderer>(SharedMesh(outfit.name + part, [&](MeshBuilder& mesh) { sculpt(mesh, outfit); }),
                                  joint == Trunk ? Shadow::Blob : Shadow::None);
        return object;
    };

    const Ref<Object> person = Object::Create(outfit.name);
    // Height and scale both use the size, which keeps the feet on the ground: at 0.5 the hips are
    // at 0.225 and the legs are 0.225 long.
    const Ref<Object> trunk = addJoint(person, Trunk, AxisY * HipHeight * outfit.size, "Trunk", SculptTrunk);
    trunk->SetLocalScale(outfit.size);
    addJoint(trunk, Head, {0, 0.55f, 0}, "Head", SculptHead);
    // The girth widens only the mesh, not the joints, so the limbs have to be moved out
    // separately.
    const float shoulder = 0.29f * outfit.girth, hip = 0.14f * outfit.girth;
    addJoint(trunk, LeftArm, {-shoulder, 0.43f, 0}, "Arm", SculptArm);
    addJoint(trunk, RightArm, {shoulder, 0.43f, 0}, "Arm", SculptArm);
    addJoint(trunk, LeftLeg, {-hip, 0, 0}, "Leg", SculptLeg);
    addJoint(trunk, RightLeg, {hip, 0, 0}, "Leg", SculptLeg);

    person->Add<Animator>()->SetController(std::move(controller));
    person->Add<PoseCues>();
    return person;
}

// Adds a row at each bend of the trunk between the two heights, since a straight sheet would cut
// through the body or stand off it there. Heights 0 to 0.5 give rows at 0, 0.1, 0.42 and 0.5. Yaws
// -60 to 60 give four facets of 30 degrees. The second yaw must be greater than the first, because
// `facets` is a divisor.
void Wrap(MeshBuilder& mesh, Vec2 heights, Vec2 yaws, Color color, int layer) {
    constexpr float WidestFacet = 36;
    std::vector<float> levels{heights.x};
    for (const Vec2& bend : TrunkProfile) {
        if (bend.y > heights.x && bend.y < heights.y) levels.push_back(bend.y);
    }
    levels.push_back(heights.y);

    const float facets = std::ceil((yaws.y - yaws.x) / WidestFacet);
    std::vector<std::vector<Vec3>> rows;
    for (const float height : levels) {
        std::vector<Vec3>& row = rows.emplace_back();
        for (float edge = 0; edge <= facets; ++edge)
            row.push_back(TrunkPoint(Lerp(yaws.x, yaws.y, edge / facets), height, layer));
    }
    Sheet(mesh, rows, AxisY * ((heights.x + heights.y) / 2 - 0.08f), color);
}

// Layer 3 puts it 0.048 outside the bare trunk. A pitch of 80 instead of 90 tips its +y slightly
// upwards.
Place OnTrunk(float yaw, float height) { return {TrunkPoint(yaw, height, 3), {80, yaw, 0}}; }

}  // namespace content::people
