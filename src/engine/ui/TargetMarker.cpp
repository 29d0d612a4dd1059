/*
 * Turns each shown marker that the main camera does not see into a direction from the middle of
 * the screen, and puts an arrow where that direction meets the area's margin. Markers enter and
 * leave a shared list as they are enabled and disabled, and arrows are made on demand and then
 * reused.
 */
#include "engine/ui/TargetMarker.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/Application.h"
#include "engine/base/Global.h"
#include "engine/render/Camera.h"
#include "engine/ui/UILayout.h"

namespace engine {
namespace {

Global<std::vector<Ref<TargetMarker>>> shownMarkers;

/// The way from the middle of the screen towards a point that is out of view.
std::optional<Vec2> WayTo(Vec3 point, const Camera& camera) {
    // Behind a perspective camera w is negative, so neither comparison can hold and the point
    // counts as out of view.
    const Vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * Vec4(point, 1);
    if (std::abs(clip.x) <= clip.w && std::abs(clip.y) <= clip.w) return std::nullopt;
    // Not divided by w, which would mirror what is behind the camera.
    const Vec2 way = Normalized(Vec2(clip) * Vec2(Screen::Size()));
    return way == Vec2(0) ? Vec2(0, -1) : way;
}

}  // namespace

void TargetMarker::OnEnable() { shownMarkers->emplace_back(this); }
void TargetMarker::OnDisable() { std::erase(*shownMarkers, Ref(this)); }

void OffScreenIndicator::OnAfterFrame() {
    std::vector<Vec2> ways;
    if (const Ref<Camera> camera = Camera::Main(); camera && arrow) {
        for (const Ref<TargetMarker>& marker : *shownMarkers) {
            if (const auto way = WayTo(marker->Position(), *camera)) ways.push_back(*way);
        }
    }
    while (arrows.size() < ways.size()) arrows.push_back(Instantiate(arrow, Owner()));

    const UIArea area = UILayout::AreaOf(Owner().OrNull());
    const Vec2 reach = glm::max(area.Size() * 0.5f - margin, 1.f);
    for (size_t i = 0; i < arrows.size(); ++i) {
        arrows[i]->SetActive(i < ways.size());
        if (i >= ways.size()) continue;
        // The larger share decides which edge is met. With a reach of 880 by 460, the way (0.8,
        // 0.6) ends at (613, 460), on the top edge.
        const Vec2 share = glm::abs(ways[i]) / reach;
        arrows[i]->SetLocalPosition(Vec3(area.Center() + ways[i] / std::max(share.x, share.y), 0));
        arrows[i]->SetLocalEuler({0, 0, glm::degrees(std::atan2(-ways[i].x, ways[i].y))});
    }
}

}  // namespace engine
