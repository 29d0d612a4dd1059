/*
 * Builds small animated pets from a table that holds the colours, proportions and face function of
 * each kind. PetModel looks a kind up by name and returns a template, and calling that has MakePet
 * assemble a body with face, tail and two feet joints below it. Each joint's mesh comes from one
 * of the sculpting functions. The joints are then moved by one shared controller, which switches
 * between waiting and scampering on triggers.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "content/models/People.h"
#include "content/models/people/Shapes.h"

namespace content {
namespace {

using namespace people;

// These values index the controller's joint names and the poses given to Wait and Scamper, so all
// three must keep the same order.
enum PetJoint { Body, Face, Tail, FirstFeet, SecondFeet };

constexpr Color Beak = Rgb(0xff9426), InnerEar = Rgb(0xffa9b8);
constexpr float BodyHeight = 0.32f;
constexpr float PetSize = 1.25f;

struct Pet {
    // Looked up by PetModel, and also the first half of the mesh names, so it must be unique in
    // the table.
    std::string name;
    Color coat;
    Color bib;
    Color feet;
    // Selects the build of the body, the place of face and tail, and whether the feet joints lie
    // side by side or one behind the other.
    bool isBird;
    /// Ears, nose and markings, around a ball of radius 1.
    void (*features)(MeshBuilder&, const Pet&);
    /// The radii of the tail, which stands along y.
    Vec3 tail;
    // Also colours a bird's wings, the puppy's ears and the kitten's stripes.
    Color tailColor;
};

void PointedEars(MeshBuilder& mesh, Color color, float height) {
    BothSides(mesh, [&] {
        mesh.Group({OnBall(80, 52, 0.85f), {0, 0, -24}, {1, 1, 0.6f}}, [&] {
            Spike(mesh, {}, 0.48f, height, color);
            // The inner ear is smaller but set 0.2 forward, so it shows through the front of the
            // outer one.
            Spike(mesh, {{0, 0.05f, 0.2f}}, 0.32f, height * 0.72f, InnerEar);
        });
    });
}

void Nose(MeshBuilder& mesh, Color color) {
    Spot(mesh, 0, -6, {0.11f, 0.07f}, color, 3);
    Smile(mesh, -19);
}

void PuppyFace(MeshBuilder& mesh, const Pet& pet) {
    BothSides(mesh, [&] { Egg(mesh, {1.02f, 0.05f, 0}, {0.26f, 0.68f, 0.42f}, pet.tailColor, 6, {0, 0, 22}); });
    Egg(mesh, {0, -0.32f, 0.84f}, {0.42f, 0.3f, 0.36f}, pet.bib, 8);
    Egg(mesh, {0, -0.16f, 1.16f}, {0.16f, 0.12f, 0.12f}, Charcoal);
    Egg(mesh, {0, -0.58f, 1.02f}, {0.14f, 0.18f, 0.1f}, Blush, 4);
}

void KittenFace(MeshBuilder& mesh, const Pet& pet) {
    PointedEars(mesh, pet.coat, 0.85f);
    Nose(mesh, Blush);
    for (const float yaw : {-20.0f, 0.0f, 20.0f}) Spot(mesh, yaw, 42, {0.07f, 0.24f}, pet.tailColor, 1, 4);
    BothSides(mesh, [&] {
        // The height follows the tilt, which fans the whiskers out: -12 puts one at about -0.33
        // pointing down, and 10 puts the other at about -0.09 pointing up.
        for (const float tilt : {-12.0f, 10.0f})
            mesh.Box({{0.95f, tilt / 90 - 0.2f, 0.6f}, {0, 0, tilt}}, {0.6f, 0.04f, 0.04f}, Snow);
    });
}

void DuckFace(MeshBuilder& mesh, const Pet& pet) {
    Egg(mesh, {0, -0.24f, 1}, {0.45f, 0.16f, 0.45f}, Beak, 8);
    for (const float yaw : {-90.0f, 90.0f}) Spike(mesh, Upon(yaw, 80, 0.92f), 0.16f, 0.5f, pet.coat);
}

void BunnyFace(MeshBuilder& mesh, const Pet& pet) {
    Nose(mesh, Blush);
    BothSides(mesh, [&] {
        mesh.Group({{0.5f, 1.5f, -0.1f}, {0, 0, -12}}, [&] {
            Egg(mesh, {}, {0.33f, 0.9f, 0.2f}, pet.coat, 8);
            Egg(mesh, {0, 0, 0.13f}, {0.2f, 0.68f, 0.12f}, InnerEar);
        });
    });
}

void PigletFace(MeshBuilder& mesh, const Pet& pet) {
    PointedEars(mesh, pet.feet, 0.62f);
    mesh.Group(Upon(0, -15, 1, {1, 1, 0.75f}), [&] {
        mesh.Cylinder({}, 0.33f, 0.32f, pet.feet, 8);
        BothSides(mesh, [&] { mesh.Disc({{0.12f, 0.17f, 0}, {}, {1, 1, 1.8f}}, 0.06f, Rgb(0xa8455e), 6); });
    });
}

void PenguinFace(MeshBuilder& mesh, const Pet& pet) {
    BothSides(mesh, [&] { Spot(mesh, 22, 6, {0.46f, 0.54f}, pet.bib, 1, 10); });
    Spike(mesh, Upon(0, -12, 0.92f, {1, 1, 0.6f}), 0.26f, 0.45f, Beak, 6);
}

// The table lives until the program ends, which the templates returned by PetModel rely on, as
// they keep a position in it.
const std::array<Pet, 6>& Pets() {
    static const std::array<Pet, 6> All{{
        {"puppy", Rgb(0xe8ad66), Snow, Snow, false, PuppyFace, {0.06f, 0.16f, 0.06f}, Rgb(0x8f562e)},
        {"kitten", Rgb(0xa9b2c6), Snow, Snow, false, KittenFace, {0.06f, 0.27f, 0.06f}, Rgb(0x69718a)},
        {"duck", Rgb(0xffdc3c), Rgb(0xffec8f), Beak, true, DuckFace, {0.12f, 0.13f, 0.06f}, Rgb(0xffc425)},
        {"bunny", Snow, Rgb(0xffe3ea), InnerEar, false, BunnyFace, Vec3(0.11f), White},
        {"piglet", Rgb(0xffb5c2), Rgb(0xffd3da), Rgb(0xf7879f), false, PigletFace, {0.05f, 0.1f, 0.05f}, Rgb(0xf7879f)},
        {"penguin", Rgb(0x3a4a78), Snow, Beak, true, PenguinFace, {0.1f, 0.09f, 0.05f}, Rgb(0x2e3b62)},
    }};
    return All;
}

void SculptBody(MeshBuilder& mesh, const Pet& pet) {
    if (pet.isBird) {
        Egg(mesh, {}, {0.3f, 0.29f, 0.3f}, pet.coat, 8);
        Egg(mesh, {0, -0.02f, 0.11f}, Vec3(0.23f), pet.bib, 8);
        BothSides(mesh, [&] { Egg(mesh, {0.32f, 0.02f, 0}, {0.06f, 0.19f, 0.13f}, pet.tailColor, 6, {0, 0, 35}); });
    } else {
        Egg(mesh, {0, 0, -0.05f}, {0.25f, 0.21f, 0.35f}, pet.coat, 8);
        Egg(mesh, {0, -0.02f, 0.17f}, Vec3(0.16f), pet.bib);
    }
}

void SculptFace(MeshBuilder& mesh, const Pet& pet) {
    // The face is written around a ball of radius 1 and shrunk to about 0.3 here, which lets pets
    // use the same eyes, cheeks and spots as people. Its centre lies above the joint, so the head
    // nods from the neck.
    mesh.Group({{0, 0.16f, 0.04f}, {-16, 0, 0}, {0.32f, 0.28f, 0.29f}}, [&] {
        mesh.Sphere({}, 1, pet.coat, 10);
        Eyes(mesh, 8);
        Cheeks(mesh, pet.bib);
        pet.features(mesh, pet);
    });
}

void SculptTail(MeshBuilder& mesh, const Pet& pet) {
    // The tail's centre is 0.8 of its half-length away from the joint, up and to the back, so it
    // swings from its root. For the kitten that is 0.27 * 0.8 = 0.216. The lean of -35 matches the
    // latitude of 55.
    Egg(mesh, OnBall(180, 55, pet.tail.y * 0.8f), pet.tail, pet.tailColor, 6, {-35, 0, 0});
}

/// One foot of a bird, or a pair of paws.
void SculptFeet(MeshBuilder& mesh, const Pet& pet) {
    if (pet.isBird) return Egg(mesh, {0, -0.18f, 0.1f}, {0.11f, 0.05f, 0.17f}, pet.feet);
    BothSides(mesh, [&] { Egg(mesh, {0.14f, -0.1f, 0}, {0.09f, 0.14f, 0.1f}, pet.feet); });
}

void Wait(float time, std::span<JointPose> joints) {
    joints[Body].scale.y = 1 + 0.03f * std::sin(time * 4);
    joints[Face].euler = {0, std::sin(time * 0.9f) * 16, std::sin(time * 1.7f) * 10};
    joints[Tail].euler.z = std::sin(time * 11) * 30;
}

void Scamper(float time, std::span<JointPose> joints) {
    const float step = std::sin(time * 17);
    // The absolute sine at 8.5 repeats as often as the plain sine at 17, so there is one hop to
    // each full swing of the feet.
    joints[Body].offset.y = std::abs(std::sin(time * 8.5f)) * 0.16f;
    joints[Body].euler.x = step * -9;
    joints[Face].euler.x = step * 7;
    joints[Tail].euler.x = step * 25;
    // The two feet joints swing against each other: left and right for birds, front and back pairs
    // for the rest.
    joints[FirstFeet].euler.x = step * -45;
    joints[SecondFeet].euler.x = step * 45;
}

AnimatorControllerPtr PetController() {
    // Each trigger holds until the other one comes.
    constexpr float Forever = std::numeric_limits<float>::infinity();
    // The last state has neither trigger nor condition and plays until the first trigger arrives.
    static const auto Shared = std::make_shared<const AnimatorController>(
        AnimatorController{{"Body", "Face", "Tail", "FirstFeet", "SecondFeet"},
                           {{"Run", Scamper, {}, "Run", Forever, {}},
                            {"Idle", Wait, {}, "Idle A", Forever, {}},
                            {"Idle", Wait, {}, {}, 0, {}}}});
    return Shared;
}

Ref<Object> MakePet(const Pet& pet) {
    const auto addJoint = [&](Ref<Object> parent, PetJoint joint, Vec3 at, void (*sculpt)(MeshBuilder&, const Pet&)) {
        // Taking the name from the controller keeps the objects and its joints in agreement.
        const std::string& name = PetController()->joints[joint];
        const Ref<Object> object = parent->AddChild(name, at);
        // The mesh name joins kind and joint, as in "puppyTail", so that kinds don't get each
        // other's shapes. Only the body casts a shadow, which leaves one blob for the whole pet.
        object->Add<MeshRenderer>(SharedMesh(pet.name + name, [&](MeshBuilder& mesh) { sculpt(mesh, pet); }),
                                  joint == Body ? Shadow::Blob : Shadow::None);
        return object;
    };
    const Ref<Object> root = Object::Create(pet.name);
    // The body's own scale doesn't affect its position, so the height is multiplied by PetSize
    // here. The children are scaled along with the body and use plain offsets.
    const Ref<Object> body = addJoint(root, Body, AxisY * BodyHeight * PetSize, SculptBody);
    body->SetLocalScale(PetSize);
    addJoint(body, Face, pet.isBird ? Vec3(0, 0.26f, 0.02f) : Vec3(0, 0.14f, 0.2f), SculptFace);
    addJoint(body, Tail, {0, 0.04f, pet.isBird ? -0.26f : -0.36f}, SculptTail);
    // The hips are chosen to bring the feet to the ground. For a bird, 0.32 - 0.09 - 0.18 - 0.05
    // leaves the sole at 0.
    const Vec3 apart = pet.isBird ? AxisX * 0.14f : AxisZ * 0.17f, hips{0, -0.09f, -0.04f};
    addJoint(body, FirstFeet, hips + apart, SculptFeet);
    addJoint(body, SecondFeet, hips - apart, SculptFeet);
    root->Add<Animator>()->SetController(PetController());
    return root;
}

}  // namespace

Template PetModel(std::string_view name) {
    const auto pet = std::ranges::find(Pets(), name, &Pet::name);
    // An unknown name gives an empty template, which the caller has to check for before calling
    // it.
    if (pet == Pets().end()) return {};
    return [pet] { return MakePet(*pet); };
}

}  // namespace content
