#pragma once

#include <string>
#include <vector>

#include "content/models/Parts.h"
#include "engine/animation/Animator.h"

// The one body that every person has: a trunk that turns about the hips, and on it a head, two arms and two legs.
namespace content::people {

enum Joint { Trunk, Head, LeftArm, RightArm, LeftLeg, RightLeg };
/// In the order of `Joint`.
std::vector<std::string> JointNames();

inline constexpr float HipHeight = 0.45f;

enum class Cut { Trousers, Shorts, Dress };
enum class Sleeves { Short, Long };

struct Outfit {
    /// Also the key of its meshes.
    std::string name;
    Color skin;
    Color top;
    Color bottom;
    Color shoes;
    Cut cut = Cut::Trousers;
    Sleeves sleeves = Sleeves::Short;
    /// Hair and hats, around a ball of radius 1.
    std::vector<Sculpt> onHead{};
    /// Measured from the hips.
    std::vector<Sculpt> onTrunk{};
    float girth = 1;
    float size = 1;
    /// Without it, `onHead` is all there is of the head.
    bool humanHead = true;
};

Ref<Object> MakePerson(const Outfit& outfit, AnimatorControllerPtr controller);

/// Takes the ball of radius 1 to where the head is, seen from its joint.
Place HeadPlace();
/// Cloth that hugs the trunk between two heights and two yaws. A higher layer covers a lower one.
void Wrap(MeshBuilder& mesh, Vec2 heights, Vec2 yaws, Color color, int layer = 1);
/// Stands on the trunk's surface, with its +y pointing outwards.
Place OnTrunk(float yaw, float height);

}  // namespace content::people
