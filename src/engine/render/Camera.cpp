/*
 * Converts between world and screen for a camera, builds its matrices, and keeps lists of the
 * enabled cameras and lights in the order of their enabling. The projection and both point
 * conversions rest on HalfView and lensShift, and have to agree on them, or points would not land
 * where the picture shows them.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/base/Global.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

constexpr float ReferenceAspect = 9.0f / 16;

Global<std::vector<Ref<Camera>>> cameras;
Global<std::vector<Ref<Light>>> lights;

bool DrawsToScreen(const Camera& camera) { return camera.pictureSize == IVec2(0); }

Vec2 TargetSize(const Camera& camera) {
    // At least 1 each way, so that an empty window does not cause a division by zero.
    return glm::max(DrawsToScreen(camera) ? Screen::Size() : camera.pictureSize, 1);
}

/// Half the width and height of what it sees: at a distance of 1, unless it is orthographic.
Vec2 HalfView(const Camera& camera) {
    const Vec2 size = TargetSize(camera);
    const float aspect = size.x / size.y;
    float height = camera.orthographic ? camera.orthographicSize : std::tan(glm::radians(camera.fieldOfView) / 2);
    // On a screen narrower than 9:16 the height grows so that the width stays in view. At an
    // aspect of 0.5 it grows by 1.125, and the half width is 0.5625 of the original height, just
    // as at 9:16.
    if (DrawsToScreen(camera)) height *= std::max(1.0f, ReferenceAspect / aspect);
    return {height * aspect, height};
}

}  // namespace

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : *cameras) {
        if (DrawsToScreen(*camera)) return camera;
    }
    // Falls back to cameras that are enabled but not on the list, and answers an empty reference
    // if there is none.
    for (const Ref<Object>& root : Scenes::Roots()) {
        for (const Ref<Camera>& camera : root->GetAllInChildren<Camera>()) {
            if (camera->Enabled() && DrawsToScreen(*camera)) return camera;
        }
    }
    return {};
}

const std::vector<Ref<Camera>>& Camera::Shown() { return *cameras; }

Vec3 Camera::WorldToScreen(Vec3 point) const {
    constexpr float LeastDistance = 1e-6f;
    const Vec3 seen = glm::conjugate(Owner()->Rotation()) * (point - Position());
    // Keeps the sign and stays off zero, so a point level with the camera does not divide by zero.
    // Behind the camera the result is mirrored, which the negative depth in z gives away.
    const float distance = orthographic ? 1 : std::copysign(std::max(std::abs(seen.z), LeastDistance), seen.z);
    return {(Vec2(seen) / (HalfView(*this) * distance) + lensShift + 1.0f) * 0.5f * TargetSize(*this), seen.z};
}

// Reverses WorldToScreen, with z as the depth along the view. In perspective a z of 0 gives the
// camera's own position.
Vec3 Camera::ScreenToWorld(Vec3 screenPoint) const {
    const Vec2 offCenter = Vec2(screenPoint) / TargetSize(*this) * 2.0f - 1.0f - lensShift;
    const Vec3 seen(offCenter * HalfView(*this) * (orthographic ? 1 : screenPoint.z), screenPoint.z);
    return Position() + Owner()->Rotation() * seen;
}

Mat4 Camera::ViewMatrix() const {
    // The inverse of the camera's pose: first the position is taken off, then the rotation is
    // undone.
    return glm::translate(glm::mat4_cast(glm::conjugate(Owner()->Rotation())), -Position());
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfView(*this) * (orthographic ? 1 : nearClip);
    if (orthographic) {
        // With a shift of 0.5 this window runs from -1.5 to 0.5 halves and the frustum below from
        // -0.5 to 1.5, yet both move the picture by the same 0.5.
        const Vec2 low = half * (-1.0f - lensShift);
        const Vec2 high = half * (1.0f - lensShift);
        return glm::orthoLH_NO(low.x, high.x, low.y, high.y, nearClip, farClip);
    }
    // Unlike the box, the frustum adds the middle of its window after the division by the depth.
    const Vec2 low = half * (lensShift - 1.0f);
    const Vec2 high = half * (lensShift + 1.0f);
    return glm::frustumLH_NO(low.x, high.x, low.y, high.y, nearClip, farClip);
}

void Camera::OnEnable() { cameras->emplace_back(this); }
void Camera::OnDisable() { std::erase(*cameras, Ref(this)); }

// The light enabled first wins; when it is disabled, the next one on the list takes over.
Ref<Light> Light::Sun() { return lights->empty() ? Ref<Light>() : lights->front(); }

void Light::OnEnable() { lights->emplace_back(this); }
void Light::OnDisable() { std::erase(*lights, Ref(this)); }

}  // namespace engine
