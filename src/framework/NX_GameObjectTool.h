#pragma once

#include <string>

#include "framework/NX_GameObjectDiffInfo.h"

/// Compares two trees of objects. Every difference is also logged as a warning. Two empty links are equal, and get no
/// report.
namespace game::Nerox::NX_GameObjectTool {

/// "Root > Parent > Object", and then `output` as one more step unless it is empty.
std::string GetInheritStr(Ref<Object> transform, std::string output = {});
Ref<Object> GetOldestTran(Ref<Object> transform);

/// Components, children, world positions, and names unless both are roots. Makes a report in each direction.
bool IsObjEquals(Ref<Object> go1, Ref<Object> go2, DiffReport& from1to2, DiffReport& from2to1);

/// Adds to those of the reports that are given.
bool IsComponentsEquals(Ref<Object> go1, Ref<Object> go2, const DiffReport& from1to2, const DiffReport& from2to1);
/// Throws when it has something to add to a missing report.
bool IsChildrenObjEquals(Ref<Object> go1, Ref<Object> go2, const DiffReport& from1to2, const DiffReport& from2to1);

/// By the public fields that the type's description (`Describe`) lists; without one, by the type alone.
bool IsComponentEquals(Ref<Component> obj1, Ref<Component> obj2, bool& isSameType);

}  // namespace game::Nerox::NX_GameObjectTool
