#include "framework/NX_GameObjectTool.h"

#include "framework/TypeInfo.h"

namespace game::Nerox::NX_GameObjectTool {
namespace {

constexpr float SamePlaceSquaredDistance = 1e-10f;

/// One direction of a comparison: everything of `self` is looked for in `other`.
struct Pass {
    Ref<Object> self;
    Ref<Object> other;
    DiffReport thisSide;
    DiffReport otherSide;
};

bool CheckObjHadNull(auto go1, auto go2, bool& both) {
    both = !go1 && !go2;
    return !go1 || !go2;
}

NX_GameObjectDiffInfo& Required(const DiffReport& report) {
    if (!report) throw Error("The comparison of children needs both reports");
    return *report;
}

bool MatchComponent(const Pass& pass, Ref<Component> wanted) {
    Ref<Component> sameTyped;
    for (const auto& candidate : pass.other->RawComponents()) {
        bool isSameType = false;
        if (IsComponentEquals(wanted, candidate.get(), isSameType)) return true;
        if (isSameType) sameTyped = candidate.get();
    }
    if (sameTyped) {
        if (pass.thisSide) pass.thisSide->AddDiffComponent(wanted, sameTyped);
        if (pass.otherSide) pass.otherSide->AddDiffComponent(sameTyped, wanted);
    } else {
        if (pass.thisSide) pass.thisSide->AddSurplusComponent(wanted);
        if (pass.otherSide) pass.otherSide->AddLackComponent(wanted);
    }
    // A component goes by the name of its object.
    Log::Warning("对比脚本：{}.{} 在 {} 中找不到相等的", GetInheritStr(pass.self), pass.self->name,
                 GetInheritStr(pass.other));
    return false;
}

bool MatchChild(const Pass& pass, Ref<Object> wanted) {
    bool hasNamesake = false;
    for (const Ref<Object> candidate : pass.other->Children()) {
        if (candidate->name != wanted->name) continue;
        DiffReport there, back;
        if (IsObjEquals(wanted, candidate, there, back)) return true;
        Required(pass.thisSide).AddDiffChildObj(there);
        Required(pass.otherSide).AddDiffChildObj(back);
        hasNamesake = true;
    }
    if (!hasNamesake) {
        Required(pass.thisSide).AddSurplusObjs(wanted);
        Required(pass.otherSide).AddLackObjs(wanted);
    }
    Log::Warning("对比子节点：{} 在 {} 中找不到相等的子节点", GetInheritStr(wanted), GetInheritStr(pass.other));
    return false;
}

// No pass stops at a difference, since the reports are to list them all.
bool MatchComponents(const Pass& pass) {
    bool equal = pass.self->RawComponents().size() == pass.other->RawComponents().size();
    for (const auto& component : pass.self->RawComponents()) equal &= MatchComponent(pass, component.get());
    return equal;
}

bool MatchChildren(const Pass& pass) {
    bool equal = pass.self->ChildCount() == pass.other->ChildCount();
    for (const Ref<Object> child : pass.self->Children()) equal &= MatchChild(pass, child);
    return equal;
}

bool BothWays(bool (*match)(const Pass&), const Pass& pass) {
    if (bool both = false; CheckObjHadNull(pass.self, pass.other, both)) return both;
    const bool there = match(pass);
    const bool back = match({pass.other, pass.self, pass.otherSide, pass.thisSide});
    return there && back;
}

}  // namespace

std::string GetInheritStr(Ref<Object> transform, std::string output) {
    for (; transform; transform = transform->Parent())
        output = fmt::format("{}{}{}", transform->name, output.empty() ? "" : " > ", output);
    return output;
}

Ref<Object> GetOldestTran(Ref<Object> transform) {
    while (transform && transform->Parent()) transform = transform->Parent();
    return transform;
}

bool IsObjEquals(Ref<Object> go1, Ref<Object> go2, DiffReport& from1to2, DiffReport& from2to1) {
    from1to2 = from2to1 = nullptr;
    if (bool both = false; CheckObjHadNull(go1, go2, both)) return both;
    from1to2 = std::make_shared<NX_GameObjectDiffInfo>(go1, go2);
    from2to1 = std::make_shared<NX_GameObjectDiffInfo>(go2, go1);

    const bool names = go1->name == go2->name || (!go1->Parent() && !go2->Parent());
    const bool components = IsComponentsEquals(go1, go2, from1to2, from2to1);
    const bool children = IsChildrenObjEquals(go1, go2, from1to2, from2to1);
    const Vec3 gap = go1->Position() - go2->Position();
    const bool positions = glm::dot(gap, gap) < SamePlaceSquaredDistance;
    return from1to2->IsEqual = from2to1->IsEqual = names && components && children && positions;
}

bool IsComponentsEquals(Ref<Object> go1, Ref<Object> go2, const DiffReport& from1to2, const DiffReport& from2to1) {
    return BothWays(MatchComponents, {go1, go2, from1to2, from2to1});
}

bool IsChildrenObjEquals(Ref<Object> go1, Ref<Object> go2, const DiffReport& from1to2, const DiffReport& from2to1) {
    return BothWays(MatchChildren, {go1, go2, from1to2, from2to1});
}

bool IsComponentEquals(Ref<Component> obj1, Ref<Component> obj2, bool& isSameType) {
    isSameType = false;
    if (bool both = false; CheckObjHadNull(obj1, obj2, both)) return both;
    Component& first = *obj1;
    Component& second = *obj2;
    isSameType = typeid(first) == typeid(second);
    const TypeInfo* type = TypeInfo::Find(typeid(first));
    if (!isSameType || !type) return isSameType;

    const AnyRef a{type, dynamic_cast<void*>(&first)};
    const AnyRef b{type, dynamic_cast<void*>(&second)};
    for (const FieldInfo* field : type->Fields(PublicInstance)) {
        if (field->In(a).ValueEquals(field->In(b))) continue;
        Log::Warning("脚本内参数对比：{}.{} 不相等", first.Owner()->name, field->name);
        return false;
    }
    return true;
}

}  // namespace game::Nerox::NX_GameObjectTool
