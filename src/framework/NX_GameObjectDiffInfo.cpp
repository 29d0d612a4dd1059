#include "framework/NX_GameObjectDiffInfo.h"

#include "framework/NX_GameObjectTool.h"

namespace game::Nerox {
namespace {

using NX_GameObjectTool::GetInheritStr;

constexpr std::string_view _space = "    ";

std::string GetDeepSpace(int deep) { return std::string(std::max(deep, 0) * _space.size(), ' '); }

std::string PathOf(Ref<Object> object) { return GetInheritStr(object); }
std::string PathOf(Ref<Component> component) { return GetInheritStr(component->Owner()); }

std::string ListLine(const std::string& indent, std::string_view title, const auto& list) {
    if (list.empty()) return {};
    std::vector<std::string> paths;
    for (const auto& element : list) paths.push_back(PathOf(element));
    return fmt::format("{}{}{}【{}】:{}\n", indent, _space, title, list.size(), fmt::join(paths, ","));
}

}  // namespace

void NX_GameObjectDiffInfo::AddDiffComponent(Ref<Component> s, Ref<Component> other) {
    if (AddOnce(DiffComponents_Self, s)) AddOnce(DiffComponents_Other, other);
}

void NX_GameObjectDiffInfo::AddDiffChildObj(DiffReport info) {
    const bool listed = std::ranges::any_of(DiffChildObjs, [&](const DiffReport& other) {
        return other->SelfObj == info->SelfObj && other->GoalObj == info->GoalObj;
    });
    if (!listed) DiffChildObjs.push_back(std::move(info));
}

std::string NX_GameObjectDiffInfo::ToString(int deep) const {
    const std::string indent = GetDeepSpace(deep);
    std::string text = fmt::format("{}【startObj】{} <=> {}\n", indent, PathOf(SelfObj), PathOf(GoalObj));
    text += ListLine(indent, "SurplusComponents", SurplusComponents);
    text += ListLine(indent, "LackComponents", LackComponents);
    text += ListLine(indent, "DiffComponents_Self", DiffComponents_Self);
    text += ListLine(indent, "SurplusObjs", SurplusObjs);
    text += ListLine(indent, "LackObjs", LackObjs);
    for (size_t i = 0; i < DiffChildObjs.size(); ++i) {
        text += fmt::format("{0}{1}DiffChildObjs【{2}/{3}】\n{4}", indent, _space, i + 1, DiffChildObjs.size(),
                            DiffChildObjs[i]->ToString(deep + 1));
    }
    return text + fmt::format("{}【endObj】{} <=> {}\n", indent, SelfObj->name, GoalObj->name);
}

}  // namespace game::Nerox
