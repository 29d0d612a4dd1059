#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/Widgets.h"

// Questions to the running game, which change nothing. Lists are in tree order, and hold hidden objects too.
namespace playtest {

std::vector<engine::Ref<engine::Object>> AllObjects();
std::vector<engine::Ref<engine::Object>> ObjectsNamed(std::string_view name);
/// Those with a component of that class, or of one derived from it.
std::vector<engine::Ref<engine::Object>> ObjectsWith(std::string_view className);
/// Without namespaces.
std::string ClassName(const std::type_info& type);

/// Those that are active and not empty.
std::vector<engine::Ref<engine::Text>> ShownLabels();
/// Where a UI object's rectangle is drawn, in pixels from the bottom left corner: around all its corners, on either
/// kind of canvas. Nothing when a corner is behind the camera.
std::optional<engine::UIArea> ScreenArea(engine::Ref<engine::Object> object);

/// Where a finger would now reach the control that this object is, holds or labels; nothing if it is hidden or covered.
std::optional<engine::Vec2> TouchPointOf(engine::Ref<engine::Object> object);
inline bool IsReachable(engine::Ref<engine::Object> object) { return TouchPointOf(object).has_value(); }
/// "is hidden", "is covered by Shade" and the like, about objects without a touch point.
std::string WhyUnreachable(const std::vector<engine::Ref<engine::Object>>& objects);

double ResidentMegabytes();

}  // namespace playtest
