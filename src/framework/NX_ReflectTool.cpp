/*
 * Answers questions about types by walking their TypeInfo records. Type queries filter the
 * described types, CopyObject pairs members of two objects by name, and the deep search recurses
 * through an object graph while it remembers what it has entered. The lists returned hold pointers
 * to the records, not copies.
 */
#include "framework/NX_ReflectTool.h"

#include <set>

#include "core/Game.h"

namespace game::Nerox::NX_ReflectTool {
namespace {

TypeList DescribedTypes(auto accepts) {
    TypeList types;
    std::ranges::copy_if(TypeInfo::Described(), std::back_inserter(types), accepts);
    return types;
}

void Append(FieldList& list, const FieldList& more) { list.insert(list.end(), more.begin(), more.end()); }

// The first member of that name wins; null when there is none.
template <class Member>
const Member* Named(const std::vector<const Member*>& members, const std::string& name) {
    const auto found = std::ranges::find(members, name, &Member::name);
    return found == members.end() ? nullptr : *found;
}

[[noreturn]] void ThrowUnsuitable(const std::string& member) {
    throw Error("The value of " + member + " does not suit the target's member of that name");
}

// The state of one search: `visited` and `found` grow through the whole recursion. The tests are
// held by reference, so the struct must not outlive the caller's functions.
struct DeepSearch {
    BindingFlags flags;
    const FieldTest& suitsField;
    const TypeTest& suitsType;
    // Must tell an object from the same object seen as its base, because Visit enters both in
    // turn.
    std::set<AnyRef> visited;
    FieldList found;

    void Visit(AnyRef object, const TypeInfo* stopType = nullptr) {
        // Marking the object before its fields are walked is what ends a cycle that leads back to
        // it.
        if (!object || !visited.insert(object).second) return;
        for (const FieldInfo* field : object.type->Fields(flags)) VisitField(*field, object);
        // The climb stops before stopType. Nested objects are visited without a stopType, so
        // theirs goes through all the bases.
        if (const TypeInfo* base = object.type->base; base && base != stopType) Visit(object.As(base), stopType);
    }

    void VisitField(const FieldInfo& field, AnyRef holder) {
        const TypeInfo* element = nullptr;
        const bool isList = IsArrayOrList(field.type, element);
        // A match is recorded and not entered. The type test applies to lists only and sees just
        // the element type. An empty std::function must be checked first, since calling it throws.
        if ((suitsField && suitsField(field, holder)) || (isList && suitsType && suitsType(element))) {
            found.push_back(&field);
        } else if (isList) {
            // Items are visited one by one, and Visit drops an empty reference.
            for (void* item : field.type->contents(field.In(holder).address)) Visit(AnyRef{element, item}.Followed());
        } else if (IsComplexType(field.type)) {
            Visit(field.In(holder).Followed());
        }
    }
};

}  // namespace

std::any GetDynamicInstance(const TypeInfo* genericType, const TypeList& typeArguments) {
    for (const TypeInfo* type : TypeInfo::Described()) {
        // The arguments must agree in number and order: a template described for (A, B) does not
        // match (B, A).
        const bool matches = genericType && type->genericType == genericType && type->typeArguments == typeArguments;
        // A match that has no creator is passed over, which can lead to the throw below.
        if (matches && type->create) return type->create();
    }
    throw Error("No such instance of the template was described, or it cannot be made without arguments");
}

TypeList GetAllAttributeUserInAssembly(const TypeInfo* attributeType) {
    return DescribedTypes(
        [&](const TypeInfo* type) { return std::ranges::count(type->attributes, attributeType) > 0; });
}

const TypeInfo* GetAttributeUserInAssembly(const TypeInfo* attributeType, std::string_view typeName) {
    // Filters by attribute first, so a type of that name without the attribute is not found.
    return Named(GetAllAttributeUserInAssembly(attributeType), std::string(typeName));
}

TypeList GetAllInAssembly(const TypeInfo* t) {
    return DescribedTypes([&](const TypeInfo* type) { return type->DerivesFrom(t); });
}

void CopyObject(AnyRef source, AnyRef target) {
    if (!source || !target) throw Error("CopyObject needs two objects");
    for (const FieldInfo* from : source.type->Fields(PublicInstance)) {
        const FieldInfo* to = Named(target.type->Fields(PublicInstance), from->name);
        if (!to) continue;
        // Nothing is converted: both fields must share one type, and it must be assignable. Fields
        // copied before the throw stay copied.
        if (to->type != from->type || !to->type->assign) ThrowUnsuitable(from->name);
        to->type->assign(to->In(target).address, from->In(source).address);
    }
    for (const PropertyInfo* from : source.type->Properties()) {
        const PropertyInfo* to = Named(target.type->Properties(), from->name);
        // A property that the target cannot set is skipped before the types are compared, so it
        // never throws.
        if (!to || !to->set) continue;
        if (to->type != from->type) ThrowUnsuitable(from->name);
        // Each accessor needs the object as the type that declares the property, because a base
        // part may lie at a different address.
        to->set(target.As(to->declaringType).address, from->get(source.As(from->declaringType).address));
    }
}

// Overwrites elementType on every call, with null for anything but a list.
bool IsArrayOrList(const TypeInfo* type, const TypeInfo*& elementType) {
    elementType = type && type->kind == TypeInfo::Kind::List ? type->inner : nullptr;
    return elementType != nullptr;
}

// Lists count as complex too, so a caller that treats them apart must ask IsArrayOrList first, as
// VisitField does.
bool IsComplexType(const TypeInfo* type) { return type && type->kind != TypeInfo::Kind::Simple; }

FieldList GetSuitComplexFieldInfosInClassDeep(AnyRef checkObj, const TypeInfo* checkType,
                                              const TypeInfo* stopParentType, BindingFlags flags,
                                              const FieldTest& checkSuitField, const TypeTest& checkSuitType) {
    if (!checkObj || !checkType) return {};
    DeepSearch search{flags, checkSuitField, checkSuitType};
    search.Visit(checkObj.As(checkType), stopParentType);
    return search.found;
}

FieldList GetMonoSerializeFieldSelf(const TypeInfo* monoType) {
    if (!monoType) return {};
    FieldList fields = monoType->Fields({.nonPublic = true, .instance = true});
    // Non-public fields stay only when marked as serialized; the public ones are added afterwards
    // without that test.
    std::erase_if(fields, [](const FieldInfo* field) { return !field->serializeField; });
    Append(fields, monoType->Fields(PublicInstance));
    return fields;
}

FieldList GetMonoSerializeField(const TypeInfo* monoType) {
    FieldList fields;
    // Stops before Component itself, or at the last base of a type that does not derive from it.
    for (; monoType && monoType != TypeOf<Component>(); monoType = monoType->base) {
        Append(fields, GetMonoSerializeFieldSelf(monoType));
    }
    return fields;
}

std::vector<std::string> GetTypeConstantStrToList(const TypeInfo* typeInfo) {
    std::vector<std::string> texts;
    if (!typeInfo) return texts;
    for (const FieldInfo* field : typeInfo->Fields({.isPublic = true, .isStatic = true, .flattenHierarchy = true})) {
        // A public static field without a literal is passed over.
        if (field->literal) texts.push_back(*field->literal);
    }
    return texts;
}

std::optional<std::vector<std::string>> GetClassFieldsNames(const TypeInfo* voType) {
    // Nothing for a null type differs from the empty list of a type without public fields.
    if (!voType) return std::nullopt;
    std::vector<std::string> names;
    for (const FieldInfo* field : voType->Fields({.isPublic = true, .instance = true, .isStatic = true})) {
        names.push_back(field->name);
    }
    return names;
}

}  // namespace game::Nerox::NX_ReflectTool
