#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Game.h"

namespace game::Nerox {

class NX_GameObjectDiffInfo;
using DiffReport = std::shared_ptr<NX_GameObjectDiffInfo>;

/// How one object differs from another, the goal. No list holds an element twice.
class NX_GameObjectDiffInfo {
public:
    Ref<Object> SelfObj;
    Ref<Object> GoalObj;
    bool IsEqual = false;
    /// The goal's name and world position.
    std::string DiffName;
    Vec3 DiffPos{0};
    /// Surplus is what only this side has, and lack what only the goal has.
    std::vector<Ref<Component>> SurplusComponents;
    std::vector<Ref<Component>> LackComponents;
    /// Components of one type whose fields differ.
    std::vector<Ref<Component>> DiffComponents_Other;
    std::vector<Ref<Component>> DiffComponents_Self;
    std::vector<Ref<Object>> SurplusObjs;
    std::vector<Ref<Object>> LackObjs;
    /// Of children that have the same name and differ.
    std::vector<DiffReport> DiffChildObjs;

    NX_GameObjectDiffInfo(Ref<Object> self, Ref<Object> goal)
        : SelfObj(self), GoalObj(goal), DiffName(goal->name), DiffPos(goal->Position()) {}

    void AddSurplusComponent(Ref<Component> com) { AddOnce(SurplusComponents, com); }
    void AddLackComponent(Ref<Component> com) { AddOnce(LackComponents, com); }
    void AddSurplusObjs(Ref<Object> obj) { AddOnce(SurplusObjs, obj); }
    void AddLackObjs(Ref<Object> obj) { AddOnce(LackObjs, obj); }
    void AddDiffComponent(Ref<Component> s, Ref<Component> other);
    void AddDiffChildObj(DiffReport info);

    /// The readable report, indented `deep` levels.
    std::string ToString(int deep = 0) const;

private:
    template <class T>
    static bool AddOnce(std::vector<T>& list, const T& element) {
        if (std::ranges::count(list, element) > 0) return false;
        list.push_back(element);
        return true;
    }
};

}  // namespace game::Nerox
