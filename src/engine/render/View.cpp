#include "engine/render/View.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/render/Camera.h"

namespace engine {
namespace {

/// What the default ambient light lacks of white, and a little warmth.
const Vec3 FullSun{0.37f, 0.32f, 0.15f};
/// Takes over as the sun fades, so that things keep their form by night.
const Vec3 Moon{0.12f, 0.16f, 0.20f};
/// A lower sun is not made up for, or the walls would burn out.
constexpr float LowSun = 0.6f;

Vec3 Channels(Color color) { return {color.r, color.g, color.b}; }

}  // namespace

Lighting::Lighting(const Light& light, Vec3 shinesAlong)
    : towardsSun(-Normalized(shinesAlong)),
      sun((FullSun * Channels(light.color) * std::max(light.intensity, 0.0f) + Moon * Clamp01(1 - light.intensity)) /
          std::max(towardsSun.y, LowSun)),
      ambient(Channels(Lerp(light.nightAmbient, light.ambient, light.intensity))) {}

View View::ForPicture(const Mat4& worldToClip, Quat rotation, Vec4 eye) {
    const Vec3 overShoulder = AngleAxis(ToEuler(rotation).y, AxisY) * Vec3(0.4f, -0.65f, 0.65f);
    return {glm::scale(Mat4(1), {1, -1, 1}) * worldToClip, rotation, eye, Lighting(Light(), overShoulder), true};
}

}  // namespace engine
