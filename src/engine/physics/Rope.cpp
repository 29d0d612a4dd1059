#include "engine/physics/Rope.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr size_t Segments = 16;
constexpr int SettlePasses = 8;
constexpr float SagSpeed = 4;
constexpr float Smoothing = 0.08f;
constexpr float TowTurnRate = 10;

bool IsShown(Ref<Object> object) { return object && object->ActiveInHierarchy(); }

/// One unit across and long, along z.
MeshPtr SegmentMesh() {
    static const MeshPtr mesh = MeshBuilder().Cylinder({.euler = {90, 0, 0}}, 0.5f, 1, White, 6).Build();
    return mesh;
}

}  // namespace

void Rope::OnEnable() { points.clear(); }

void Rope::OnAfterFrame() {
    if (!IsShown(from) || !IsShown(to)) return points.clear();
    if (IsShown(towed)) Tow();
    Settle(from->Position(), to->Position(), Time::Delta());
    Draw();
}

void Rope::Tow() const {
    const bool startIsTowed = from->IsUnder(towed);
    Vec3 pull = (startIsTowed ? to : from)->Position() - towed->Position();
    pull.y = 0;
    const float excess = glm::length(pull) - length;
    if (excess <= 0) return;
    towed->SetPosition(towed->Position() + Normalized(pull) * excess);
    towed->SetRotation(Slerp(towed->Rotation(), LookRotation(pull), TowTurnRate * Time::Delta()));
}

void Rope::Settle(Vec3 start, Vec3 end, float seconds) {
    // After a jump of either end it is laid out anew.
    if (points.empty() || glm::distance(points.front(), start) + glm::distance(points.back(), end) > length) {
        points.resize(Segments + 1);
        for (size_t i = 0; i <= Segments; ++i) points[i] = Lerp(start, end, static_cast<float>(i) / Segments);
    }
    // Without inertia: a hose on the floor stays where it is dropped, and nothing can swing up at a low frame rate.
    const float link = std::max(length, glm::distance(start, end)) / Segments;
    for (size_t i = 1; i < Segments; ++i) {
        points[i] = Lerp(points[i], (points[i - 1] + points[i + 1]) * 0.5f, Smoothing);
        points[i].y -= std::min(SagSpeed * seconds, link);
    }
    for (int pass = 0; pass < SettlePasses; ++pass) {
        points.front() = start;
        points.back() = end;
        for (size_t i = 1; i < Segments; ++i) points[i] = MoveTowards(points[i - 1], points[i], link);
        for (size_t i = Segments - 1; i > 0; --i) {
            points[i] = MoveTowards(points[i + 1], points[i], link);
            points[i].y = std::max(points[i].y, thickness * 0.5f);
        }
    }
}

void Rope::Draw() const {
    for (size_t i = 0; i < Segments; ++i) {
        const Vec3 along = points[i + 1] - points[i];
        // A little longer than its link, which closes the gaps in a bend.
        const Vec3 size{thickness, thickness, glm::length(along) + thickness * 0.5f};
        const Mat4 pose = glm::translate(Mat4(1), points[i] + along * 0.5f) * glm::mat4_cast(LookRotation(along));
        DrawOnce({.mesh = SegmentMesh(), .color = color, .matrix = glm::scale(pose, size)});
    }
}

}  // namespace engine
