/*
 * Moves agents along mesh paths and places their objects. Plan fills `corners` from `onPath`;
 * AdvanceAll then runs in three passes: it picks up outside moves and gathers the walkers, lets
 * GiveWay weigh them against each other, and only then walks them, so that each sidestep is judged
 * on positions from before the step. `onPath` advances along the path itself, while `place`,
 * offset by `sidestep`, is where the object goes. PlaceObject notes how it left the object, and a
 * later difference reveals a move from outside.
 */
#include "engine/navigation/NavAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Global.h"
#include "engine/navigation/Navigation.h"

namespace engine {
namespace {

/// Nearer than this is there.
constexpr float ArrivalTolerance = 0.001f;
/// A sidestep takes this share of the pace, and shrinks at this slope towards the end of the path.
constexpr float SidestepRate = 0.3f;
/// Agents see each other coming from this many times the sum of their radii.
constexpr float NoticeFactor = 2.5f;
/// Under a parent smaller than this, a place in the world cannot be expressed.
constexpr float SmallestParentScale = 0.001f;

struct Walker {
    NavAgent* agent;
    Vec3 at;
    Vec3 right;
    float radius;
    float urgeToTheRight = 0;
};

Global<std::vector<NavAgent*>> agents;
Global<std::vector<Walker>> scratchWalkers;

// Heading (0, 0, 1) gives (1, 0, 0). A heading of zero gives zero.
Vec3 RightOf(Vec3 heading) { return {heading.z, 0, -heading.x}; }

/// Those who come towards each other each give way by half of what they lack to pass. Head-on, both keep right.
void GiveWay(std::vector<Walker>& walkers) {
    constexpr float HeadOn = 0.05f;
    if (walkers.empty()) return;
    // In the order of z, each need only look at the next few.
    std::ranges::stable_sort(walkers, {}, [](const Walker& walker) { return walker.at.z; });
    // Two radii add up to at most twice the largest, so beyond this gap in z the inner loop can
    // stop. With radii of 0.3 it is 1.5.
    const float farthestNotice = NoticeFactor * 2 * std::ranges::max(walkers, {}, &Walker::radius).radius;
    for (auto a = walkers.begin(); a != walkers.end(); ++a) {
        for (auto b = a + 1; b != walkers.end() && b->at.z - a->at.z <= farthestNotice; ++b) {
            const float width = a->radius + b->radius;
            const Vec3 apart = b->at - a->at;
            const float notice = NoticeFactor * width;
            // Opposed right-hand directions mean opposed headings. Walkers going the same way or
            // at right angles are left alone.
            if (glm::dot(apart, apart) > notice * notice || glm::dot(a->right, b->right) >= 0) continue;
            const float beside = glm::dot(apart, a->right);
            // With radii of 0.3 and the other 0.2 to the right, 0.4 is lacking and each gets -0.2.
            // Both step to their own left, which are opposite sides, and so part to 0.6.
            const float lack = std::max(width - std::abs(beside), 0.0f) * (beside > HeadOn ? -0.5f : 0.5f);
            a->urgeToTheRight += lack;
            b->urgeToTheRight += lack;
        }
    }
}

Quat TurnedTowards(Quat from, Quat to, float maxDegrees) {
    // A quaternion and its negative are the same rotation, hence the absolute value. Rounding
    // could push the dot product above 1, where acos gives NaN.
    const float degrees = glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.0f)));
    return degrees <= maxDegrees ? to : Slerp(from, to, maxDegrees / degrees);
}

}  // namespace

bool NavAgent::SetDestination(Vec3 point) {
    if (!ActiveAndEnabled()) return false;
    FollowOutsideMove();
    if (!onMesh) return false;
    // Asking for the same point again keeps the current path. After arrival there is none, so it
    // is planned afresh.
    if (HasPath() && point == destination) return true;
    destination = point;
    Plan();
    return true;
}

void NavAgent::ResetPath() {
    corners.clear();
    // The next path starts where the agent really stands, sidestep included, so it does not jump
    // back.
    onPath = place;
    sidestep = Vec3(0);
    pace = 0;
}

bool NavAgent::HasPath() const { return !corners.empty(); }

float NavAgent::RemainingDistance() const {
    if (corners.empty()) return 0;
    float distance = glm::distance(onPath, corners.back());
    for (size_t i = 1; i < corners.size(); ++i) distance += glm::distance(corners[i - 1], corners[i]);
    return distance;
}

Vec3 NavAgent::Velocity() const { return heading * pace; }

void NavAgent::SetStopped(bool value) {
    stopped = value;
    if (stopped) pace = 0;
}

bool NavAgent::IsOnNavMesh() const {
    if (!ActiveAndEnabled()) return false;
    return (onMesh && !WasMovedFromOutside()) || Navigation::NearestPoint(Position(), NavMesh::Reach);
}

void NavAgent::AdvanceAll(float seconds) {
    std::vector<Walker>& walkers = *scratchWalkers;
    walkers.clear();
    for (NavAgent* agent : *agents) {
        agent->FollowOutsideMove();
        if (seconds > 0 && agent->IsWalking()) {
            walkers.push_back({agent, agent->onPath, RightOf(agent->heading), agent->radius});
        } else if (agent->onMesh && agent->leftVersion != agent->Owner()->PoseVersion()) {
            // Reached when the pose version has changed though local position and parent have not.
            // Setting the position again holds the agent's place under a moving parent.
            agent->PlaceObject();
        }
    }
    GiveWay(walkers);
    for (const Walker& walker : walkers) walker.agent->Walk(seconds, walker.urgeToTheRight);
}

void NavAgent::OnEnable() {
    agents->push_back(this);
    FollowOutsideMove();
}

void NavAgent::OnDisable() {
    std::erase(*agents, this);
    ResetPath();
    // Clearing `onMesh` makes the next FollowOutsideMove look for the mesh even if the object has
    // not moved.
    onMesh = stopped = false;
}

bool NavAgent::WasMovedFromOutside() const {
    return Owner()->LocalPosition() != leftAt || Owner()->Parent() != leftUnder;
}

void NavAgent::FollowOutsideMove() {
    if (onMesh && !WasMovedFromOutside()) return;
    const std::optional<Vec3> nearest = Navigation::NearestPoint(Position(), NavMesh::Reach);
    onMesh = nearest.has_value();
    if (!onMesh) return ResetPath();
    // Must come before Plan, which starts from `onPath`. The destination survives the move, so a
    // walking agent heads there from its new place.
    onPath = place = *nearest;
    sidestep = Vec3(0);
    PlaceObject();
    if (HasPath()) Plan();
}

void NavAgent::Plan() {
    corners = Navigation::FindPath(onPath, destination);
    // Reversed so that a reached corner can be popped off the end. The point popped below is the
    // first one FindPath gave.
    std::ranges::reverse(corners);
    if (HasPath()) corners.pop_back();
    if (RemainingDistance() <= stoppingDistance + ArrivalTolerance) ResetPath();
}

void NavAgent::Walk(float seconds, float urgeToTheRight) {
    // A hair further than it must, so that rounding never leaves it outside the stopping distance.
    const float toGo = std::max(RemainingDistance() - stoppingDistance, 0.0f) + ArrivalTolerance;
    // The highest pace from which it can still brake in time, from v * v = 2 * a * s. With
    // acceleration 20 and 0.4 to go it is 4.
    const float brakingPace = std::sqrt(2 * acceleration * toGo);
    pace = std::max(std::min({pace + acceleration * seconds, speed, brakingPace}), 0.0f);
    const float stride = std::min(pace * seconds, toGo);

    // One stride may round several corners: with 0.5 to walk and a corner 0.2 ahead, 0.3 is left
    // for the next leg.
    for (float left = stride; left > 0 && HasPath();) {
        const Vec3 corner = corners.back();
        const float distance = glm::distance(onPath, corner);
        // So close to a corner the direction would be noise or a division by zero, so the old
        // heading stays.
        if (distance > ArrivalTolerance) heading = (corner - onPath) / distance;
        onPath = MoveTowards(onPath, corner, left);
        if (distance <= left) corners.pop_back();
        left -= distance;
    }

    const Vec3 wanted = RightOf(heading) * std::clamp(urgeToTheRight, -radius, radius);
    sidestep = MoveTowards(sidestep, wanted, SidestepRate * stride);
    // Limits the sidestep to a share of the way that remains, 0.3 with 1 to go, so that it has
    // faded out at the end.
    sidestep = MoveTowards(Vec3(0), sidestep, HasPath() ? SidestepRate * (toGo - stride) : 0);
    // The sidestep may lead off the mesh. The nearest point within the radius is taken, or else
    // the path itself.
    place = sidestep == Vec3(0) ? onPath : Navigation::NearestPoint(onPath + sidestep, radius).value_or(onPath);

    if (heading != Vec3(0)) {
        Owner()->SetRotation(TurnedTowards(Owner()->Rotation(), LookRotation(heading), angularSpeed * seconds));
    }
    PlaceObject();
    if (stride >= toGo || !HasPath()) ResetPath();
}

void NavAgent::PlaceObject() {
    Object& object = *Owner();
    leftUnder = object.Parent();
    const Vec3 parentScale = leftUnder ? glm::abs(leftUnder->WorldScale()) : Vec3(1);
    if (glm::all(glm::greaterThan(parentScale, Vec3(SmallestParentScale)))) object.SetPosition(place);
    // Read back after setting, so that rounding under the parent is not mistaken for a move from
    // outside.
    leftAt = object.LocalPosition();
    leftVersion = object.PoseVersion();
}

}  // namespace engine
