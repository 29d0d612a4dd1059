#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/TypeRegistry.h"

/// Questions about the types that were described (`Describe`), answered in the order of their descriptions.
namespace game::Nerox::NX_ReflectTool {

using TypeList = std::vector<const TypeInfo*>;

/// A `std::shared_ptr` to a new instance of a template. Throws unless that instance was described.
std::any GetDynamicInstance(const TypeInfo* genericType, const TypeList& typeArguments);

TypeList GetAllAttributeUserInAssembly(const TypeInfo* attributeType);
/// Null when there is none.
const TypeInfo* GetAttributeUserInAssembly(const TypeInfo* attributeType, std::string_view typeName);
/// Those that derive from `t`.
TypeList GetAllInAssembly(const TypeInfo* t);

/// Copies the public fields, then the properties, that have the same name on both sides. Throws at the first whose
/// types differ.
void CopyObject(AnyRef source, AnyRef target);

bool IsArrayOrList(const TypeInfo* type, const TypeInfo*& elementType);
bool IsComplexType(const TypeInfo* type);

using FieldTest = std::function<bool(const FieldInfo& field, AnyRef holder)>;
using TypeTest = std::function<bool(const TypeInfo* elementType)>;

/// The fields, anywhere in the graph of objects, that `checkSuitField` accepts, and the lists whose element type
/// `checkSuitType` accepts; either may be empty. It looks into neither of those, and into each object only once.
/// The bases of `checkType` are searched up to `stopParentType`, or all of them when that is null.
FieldList GetSuitComplexFieldInfosInClassDeep(AnyRef checkObj, const TypeInfo* checkType,
                                              const TypeInfo* stopParentType, BindingFlags flags,
                                              const FieldTest& checkSuitField, const TypeTest& checkSuitType);

/// What a scene sets of a component: its own serialized fields, and the public ones with those that it inherits.
FieldList GetMonoSerializeFieldSelf(const TypeInfo* monoType);
/// The same for the type and then for each of its bases, so an inherited public field is listed again.
FieldList GetMonoSerializeField(const TypeInfo* monoType);

/// The values of its constant texts, inherited ones included.
std::vector<std::string> GetTypeConstantStrToList(const TypeInfo* typeInfo);
template <class T>
std::vector<std::string> GetTypeConstantStrToList() {
    return GetTypeConstantStrToList(TypeOf<T>());
}

/// Of the public fields, static or not. Nothing for a null type.
std::optional<std::vector<std::string>> GetClassFieldsNames(const TypeInfo* voType);

}  // namespace game::Nerox::NX_ReflectTool
