/*
 * Answers questions about the scene tree and the screen for the playtest tools. The searches by
 * name and by class both filter the full list from AllObjects. Whether something can be touched is
 * decided at the centre of its rectangle: the centre must be on the screen, and a hit test there
 * must lead to the object or its control. WhyUnreachable goes through the same steps and reports
 * the first that fails.
 */
#include "playtest/Inspect.h"

#include <cxxabi.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "engine/Application.h"
#include "engine/base/Demangle.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasView.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UISystem.h"

namespace playtest {
namespace {

using namespace engine;

// Lists a parent before its children and goes down each branch before the next. The parent passed
// in is not listed, so AllObjects leaves out the roots themselves.
void CollectUnder(const Object& parent, std::vector<Ref<Object>>& objects) {
    for (const auto& child : parent.RawChildren()) {
        objects.emplace_back(child.get());
        CollectUnder(*child, objects);
    }
}

// Walks the base classes through the type information of the Itanium C++ ABI. A class with one
// plain public base has one record type, other classes with bases have a record with an array, and
// a class without bases matches neither and ends the search.
bool IsOrDerivesFrom(const std::type_info& type, std::string_view className) {
    if (ClassName(type) == className) return true;
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        return IsOrDerivesFrom(*single->__base_type, className);
    }
    const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
    return several && std::any_of(several->__base_info, several->__base_info + several->__base_count,
                                  [&](const auto& base) { return IsOrDerivesFrom(*base.__base_type, className); });
}

bool IsControl(Ref<Object> object) {
    return object->Get<Button>() || object->Get<InputField>() || object->Get<TouchArea>() || object->Get<Joystick>();
}

std::optional<Vec2> CenterOnScreen(Ref<Object> object) {
    const std::optional<Vec2> center = UISystem::ScreenCenter(object);
    // A centre that clamping would move lies outside the screen; one exactly on the edge still
    // counts.
    return center && glm::clamp(*center, Vec2(0), Vec2(Screen::Size())) == *center ? center : std::nullopt;
}

}  // namespace

std::vector<Ref<Object>> AllObjects() {
    std::vector<Ref<Object>> objects;
    for (const Ref<Object>& root : Scenes::Roots()) CollectUnder(*root, objects);
    return objects;
}

std::vector<Ref<Object>> ObjectsNamed(std::string_view name) {
    std::vector<Ref<Object>> objects = AllObjects();
    std::erase_if(objects, [&](Ref<Object> object) { return object->name != name; });
    return objects;
}

std::vector<Ref<Object>> ObjectsWith(std::string_view className) {
    std::vector<Ref<Object>> objects = AllObjects();
    std::erase_if(objects, [&](Ref<Object> object) {
        return std::ranges::none_of(object->RawComponents(), [&](const auto& owned) {
            const Component& component = *owned;
            // Through the reference, typeid gives the component's actual class, not Component.
            return IsOrDerivesFrom(typeid(component), className);
        });
    });
    return objects;
}

std::string ClassName(const std::type_info& type) {
    const std::string name = Demangled(type.name());
    // Looks for the last scope before any template arguments: "game::Pool<engine::Text>" gives
    // "Pool<engine::Text>", not "Text>". Without a '<' the whole name is searched.
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

std::vector<Ref<Text>> ShownLabels() {
    std::vector<Ref<Text>> labels = Scenes::FindAll<Text>(Hidden::Skip);
    std::erase_if(labels, [](Ref<Text> label) { return !label->ActiveAndEnabled() || label->text.empty(); });
    return labels;
}

std::optional<UIArea> ScreenArea(Ref<Object> object) {
    // Rectangles are read below, so the layout has to be brought up to date first.
    UISystem::Layout();
    const CanvasView view = CanvasView::Around(*object);
    const UIArea local = UILayout::AreaOf(object.OrNull());
    // Starts inside out, so the first corner sets both ends. All four corners are needed because a
    // turned rectangle may have its extremes at any of them.
    UIArea seen{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec2& corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const std::optional<Vec2> point = view.ToScreen(*object, corner);
        if (!point) return std::nullopt;
        seen = {glm::min(seen.min, *point), glm::max(seen.max, *point)};
    }
    return seen;
}

std::optional<Vec2> TouchPointOf(Ref<Object> object) {
    const std::optional<Vec2> center = CenterOnScreen(object);
    const Ref<Object> hit = center ? UISystem::HitTest(*center) : Ref<Object>();
    // The hit may be a part of the object, or a control that the object sits in, such as the
    // button round a label. A plain panel behind the object does not count.
    const bool reached = hit && (hit->IsUnder(object) || (object->IsUnder(hit) && IsControl(hit)));
    return reached ? center : std::nullopt;
}

// Speaks about the first active object alone; an empty list reads as hidden.
std::string WhyUnreachable(const std::vector<Ref<Object>>& objects) {
    const auto shown = std::ranges::find_if(objects, [](Ref<Object> object) { return object->ActiveInHierarchy(); });
    if (shown == objects.end()) return "is hidden";
    const std::optional<Vec2> center = CenterOnScreen(*shown);
    if (!center) return "is not on the screen";
    const Ref<Object> hit = UISystem::HitTest(*center);
    // A hit on something that the object is under does not cover it, so that case, like no hit at
    // all, means it takes no touches.
    return hit && !(*shown)->IsUnder(hit) ? "is covered by " + hit->name : "takes no touches";
}

double ResidentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    // The second field counts resident pages: 25600 pages of 4096 bytes make 100. If the file
    // cannot be read, the result is 0.
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace playtest
