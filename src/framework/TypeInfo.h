#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

// What is known of a type at run time. "framework/TypeRegistry.h" makes these records; they last as long as the
// process, so a pointer to one is the type's identity.
namespace game::Nerox {

struct TypeInfo;

/// A value somewhere in memory, with its type. Not to be stored.
struct AnyRef {
    const TypeInfo* type = nullptr;
    void* address = nullptr;

    explicit operator bool() const { return type && address; }
    auto operator<=>(const AnyRef&) const = default;  // NOLINT(modernize-use-nullptr): the compiler's own 0

    /// The same object as one of its base types. Throws when it has no such base.
    AnyRef As(const TypeInfo* base) const;
    /// What a link points to, which may be empty; anything else is itself.
    AnyRef Followed() const;
    /// Links are equal when they have the same target, and a class without `==` when its listed fields are.
    bool ValueEquals(AnyRef other) const;
};

/// Which fields are meant. A choice names at least one of the first two, and one of the second two.
struct BindingFlags {
    bool isPublic = false;
    bool nonPublic = false;
    bool instance = false;
    bool isStatic = false;
    /// Leaves out the public fields of the base types, which otherwise follow the type's own.
    bool declaredOnly = false;
    /// Static fields are inherited too.
    bool flattenHierarchy = false;
};
inline constexpr BindingFlags PublicInstance{.isPublic = true, .instance = true};

struct FieldInfo {
    std::string name;
    const TypeInfo* type = nullptr;
    const TypeInfo* declaringType = nullptr;
    bool isPublic = true;
    bool isStatic = false;
    /// Not public, and still set by a scene.
    bool serializeField = false;
    /// Set for a constant text.
    std::optional<std::string> literal;
    /// From the address of the declaring type's object to the field's. Empty for a constant.
    std::function<void*(void*)> locate;

    /// `holder` is of the declaring type, or of one derived from it.
    AnyRef In(AnyRef holder) const { return {type, locate ? locate(holder.As(declaringType).address) : nullptr}; }
};
using FieldList = std::vector<const FieldInfo*>;

struct PropertyInfo {
    std::string name;
    const TypeInfo* type = nullptr;
    const TypeInfo* declaringType = nullptr;
    std::function<std::any(void*)> get;
    /// Empty when it cannot be written.
    std::function<void(void*, const std::any&)> set;
};

struct TypeInfo {
    enum class Kind {
        /// A number, a flag, a text, a point in time or an enumeration.
        Simple,
        /// A vector or an array of `inner`.
        List,
        /// A pointer or a `Ref` to `inner`.
        Link,
        Class,
    };

    // What the compiler knows. An operation that the type lacks is null.
    const std::type_info* native = nullptr;
    Kind kind = Kind::Class;
    const TypeInfo* inner = nullptr;
    /// The elements of a list that are not simple, or the target of a link.
    std::vector<void*> (*contents)(void* value) = nullptr;
    bool (*equals)(const void* a, const void* b) = nullptr;
    void (*assign)(void* to, const void* from) = nullptr;

    // What its description lists.
    std::string name;
    const TypeInfo* base = nullptr;
    void* (*toBase)(void* object) = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<PropertyInfo> properties;
    std::vector<const TypeInfo*> attributes;
    std::vector<std::pair<std::string, std::any>> enumValues;
    /// Of an instance of a template.
    const TypeInfo* genericType = nullptr;
    std::vector<const TypeInfo*> typeArguments;
    /// Answers a `std::shared_ptr` to a new object.
    std::any (*create)() = nullptr;

    FieldList Fields(BindingFlags flags) const;
    /// Its own, then the inherited ones.
    std::vector<const PropertyInfo*> Properties() const;
    /// Directly or not; no type derives from itself.
    bool DerivesFrom(const TypeInfo* ancestor) const {
        return base && (base == ancestor || base->DerivesFrom(ancestor));
    }

    /// Every type that was described, in that order.
    static std::vector<const TypeInfo*>& Described();
    /// Null for a type that was not described.
    static const TypeInfo* Find(const std::type_info& native);
};

}  // namespace game::Nerox
