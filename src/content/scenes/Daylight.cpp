#include "content/scenes/Daylight.h"

#include <algorithm>
#include <array>

#include "content/scenes/Manager.h"
#include "engine/render/Camera.h"
#include "progression/meta/NightManager.h"

namespace content {
namespace {

/// The light's colours at the time when the day has dimmed it to that intensity.
struct Hour {
    float intensity;
    Color sun;
    Color shade;
};

/// The day dims the sun evenly, which alone would leave the afternoon grey and the night hardly darker. These keep the
/// day bright, and then pass through a golden evening into a blue night.
constexpr std::array<Hour, 4> Hours{{
    {1, {1, 0.96f, 0.88f}, {0.64f, 0.69f, 0.84f}},
    {0.7f, {1.3f, 1.15f, 0.8f}, {0.64f, 0.68f, 0.81f}},
    {0.56f, {1.6f, 1.3f, 0.2f}, {0.62f, 0.6f, 0.7f}},
    {0.5f, {0.5f, 0.7f, 0.9f}, {0.43f, 0.52f, 0.84f}},
}};

/// On the sun's object.
class SkyColors final : public Component {
    void OnFrame() override {
        const auto light = Get<Light>();
        const auto isAhead = [&](const Hour& hour) { return hour.intensity <= light->intensity; };
        const auto next = std::find_if(Hours.begin() + 1, Hours.end() - 1, isAhead);
        const Hour& last = next[-1];
        const float passed = Clamp01((last.intensity - light->intensity) / (last.intensity - next->intensity));
        light->color = Lerp(last.sun, next->sun, passed);
        light->ambient = light->nightAmbient = Lerp(last.shade, next->shade, passed);
    }
};

}  // namespace

void AddDaylight(Ref<Object> parent) {
    const auto sun = AddManager<Light>(parent, "Sun");
    sun->Owner()->SetEuler({55, 35, 0});
    sun->color = Hours.front().sun;
    sun->Owner()->Add<SkyColors>();
    AddManager<NightManager>(parent, "NightManager")->outdoorLight = sun;
}

}  // namespace content
