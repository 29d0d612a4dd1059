/*
 * Builds the run-time type records from what the compiler knows and from descriptions written in
 * code. `TypeOf` answers the one record of a type, which `Deduce` fills on first use with its
 * kind, inner type and operations. `Describe` later adds the name, base and members to that same
 * record and enters it in `TypeInfo::Described`. Typed access is wrapped in functions over
 * `void*`, so a caller can work on an object whose type it does not know at compile time.
 */
#pragma once

#include <array>
#include <chrono>
#include <concepts>
#include <memory>

#include "engine/base/Error.h"
#include "engine/scene/Ref.h"
#include "framework/TypeInfo.h"

namespace game::Nerox {

// Declared ahead because `Deduce` asks for the records of element and target types, while the
// definition needs `Record`, which calls `Deduce`.
template <class T>
const TypeInfo* TypeOf();

/// Stands for a template itself: `TypeOf<Generic<NX_QuickList>>()`.
template <template <class...> class>
struct Generic {};

namespace detail {

template <class T>
inline constexpr bool IsSimple = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string>;
template <class Clock, class Duration>
inline constexpr bool IsSimple<std::chrono::time_point<Clock, Duration>> = true;

template <class T>
inline constexpr bool IsList = false;
template <class T>
inline constexpr bool IsList<std::vector<T>> = true;
template <class T, size_t Size>
inline constexpr bool IsList<std::array<T, Size>> = true;

// The overloads of `TargetOf` decide what counts as a link: `Deduce` takes a type for one when
// this call compiles. Another kind of pointer needs an overload here, or it is recorded as a
// class.
template <class T>
T* TargetOf(T* link) {
    return link;
}
template <class T>
T* TargetOf(const std::shared_ptr<T>& link) {
    return link.get();
}
template <class T>
T* TargetOf(const engine::Ref<T>& link) {
    return link.OrNull();
}

/// A list claims to have `==` whatever its elements are.
template <class T>
constexpr bool HasEquality() {
    // So the elements are asked instead, at any depth: a vector of vectors of `X` has equality
    // only if `X` has. Otherwise `Deduce` would create a comparison that does not compile.
    if constexpr (IsList<T>) {
        return HasEquality<typename T::value_type>();
    } else {
        return std::equality_comparable<T>;
    }
}

template <class T>
TypeInfo Deduce() {
    TypeInfo type{.native = &typeid(T)};
    if constexpr (IsSimple<T>) {
        type.kind = TypeInfo::Kind::Simple;
    } else if constexpr (IsList<T>) {
        type.kind = TypeInfo::Kind::List;
        // Asking for another record while this one is being made does not loop back, since a
        // class's record is deduced without looking at its fields. A list of `Node*` asks for
        // `Node*`, that asks for `Node`, and there it ends.
        type.inner = TypeOf<typename T::value_type>();
        type.contents = []([[maybe_unused]] void* list) {
            std::vector<void*> elements;
            // For a `std::vector<int>` the answer is empty whatever its length; such lists are
            // compared through `equals`. The condition also keeps `std::vector<bool>` compiling,
            // whose elements have no address of their own.
            if constexpr (!IsSimple<typename T::value_type>) {
                for (auto& element : *static_cast<T*>(list)) elements.push_back(&element);
            }
            return elements;
        };
    } else if constexpr (requires(T link) { TargetOf(link); }) {
        type.kind = TypeInfo::Kind::Link;
        type.inner = TypeOf<std::remove_pointer_t<decltype(TargetOf(std::declval<T>()))>>();
        // One entry in every case, null for an empty link; `AnyRef::Followed` relies on that.
        type.contents = [](void* link) { return std::vector<void*>{TargetOf(*static_cast<T*>(link))}; };
    }
    // Left null for a type without `==`, which is how `AnyRef::ValueEquals` knows to compare
    // elements or fields.
    if constexpr (HasEquality<T>()) {
        type.equals = [](const void* a, const void* b) {
            return *static_cast<const T*>(a) == *static_cast<const T*>(b);
        };
    }
    if constexpr (std::is_copy_assignable_v<T>) {
        type.assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    }
    return type;
}

template <class T>
TypeInfo& Record() {
    // The static local gives each type a single record with a fixed address, made when it is first
    // asked for. Pointers taken before the type is described therefore see the description later.
    static TypeInfo type = Deduce<T>();
    return type;
}

// Takes the types that the overload below does not match, as `...` ranks last in overload
// resolution. Templates with value parameters, such as `std::array`, end up here too.
inline void NoteTemplate(TypeInfo&, ...) {}
template <template <class...> class Template, class... Arguments>
void NoteTemplate(TypeInfo& type, std::type_identity<Template<Arguments...>>) {
    type.genericType = TypeOf<Generic<Template>>();
    // Defaulted arguments count: `std::vector<int>` lists both `int` and its allocator.
    type.typeArguments = {TypeOf<Arguments>()...};
}

}  // namespace detail

/// Any type has a record; only a described one has a name and members.
template <class T>
const TypeInfo* TypeOf() {
    return &detail::Record<T>();
}

template <class T>
AnyRef Reflect(T& object) {
    return {TypeOf<T>(), &object};
}

/// Lists the members of a type for the diagnostic tools, once, in the order of their declaration.
///
///     const auto described = Describe<Oven>("Oven").Base<Component>().Field("heat", &Oven::heat);
template <class T>
class Describe {
public:
    explicit Describe(std::string name) {
        // Checked before the record is touched, so a refused second description leaves the first
        // one as it was.
        if (TypeInfo::Find(typeid(T))) throw engine::Error(name + " is described twice");
        TypeInfo::Described().push_back(&type);
        type.name = std::move(name);
        detail::NoteTemplate(type, std::type_identity<T>());
        // Stays null for a type that cannot be made without arguments, an abstract one included.
        if constexpr (std::is_default_constructible_v<T>) type.create = [] { return std::any(std::make_shared<T>()); };
    }

    template <class B>
    Describe Base() const {
        type.base = TypeOf<B>();
        // Goes through `T*` because a cast straight from `void*` to `B*` would keep the address,
        // which is wrong when `B` is not at the start of `T`.
        type.toBase = [](void* object) -> void* { return static_cast<B*>(static_cast<T*>(object)); };
        return *this;
    }

    /// Marks the type with another, which is usually an empty struct.
    template <class Marker>
    Describe Attribute() const {
        type.attributes.push_back(TypeOf<Marker>());
        return *this;
    }

    Describe Field(const std::string& name, auto member) const { return Add({.name = name}, member); }
    Describe PrivateField(const std::string& name, auto member) const {
        return Add({.name = name, .isPublic = false}, member);
    }
    Describe SerializeField(const std::string& name, auto member) const {
        return Add({.name = name, .isPublic = false, .serializeField = true}, member);
    }
    template <class V>
    Describe StaticField(const std::string& name, V* variable) const {
        // The object is taken only to suit `Add`, and every holder leads to the same variable.
        // `FieldInfo::In` still needs a holder of a fitting type.
        return Add({.name = name, .isStatic = true}, [variable](T&) -> V& { return *variable; });
    }
    Describe Constant(std::string name, std::string text) const {
        // Without `locate`, `FieldInfo::In` answers a null address; the text is found only in
        // `literal`.
        type.fields.push_back({.name = std::move(name),
                               .type = TypeOf<std::string>(),
                               .declaringType = &type,
                               .isStatic = true,
                               .literal = std::move(text)});
        return *this;
    }

    template <class Getter, class Setter = std::nullptr_t>
    Describe Property(std::string name, Getter get, [[maybe_unused]] Setter set = nullptr) const {
        using V = std::decay_t<std::invoke_result_t<Getter, T&>>;
        PropertyInfo property{std::move(name), TypeOf<V>(), &type};
        // The result is copied into the `std::any`, so changing that copy leaves the object alone.
        property.get = [get](void* object) { return std::any(std::invoke(get, *static_cast<T*>(object))); };
        if constexpr (!std::is_null_pointer_v<Setter>) {
            property.set = [set](void* object, const std::any& value) {
                // The value must hold exactly `V`, as nothing is converted: an `int` given to a
                // `double` property throws `std::bad_any_cast`.
                std::invoke(set, *static_cast<T*>(object), std::any_cast<V>(value));
            };
        }
        type.properties.push_back(std::move(property));
        return *this;
    }

    // The value is kept as `T`, not as its number, so it must be read back as `T`.
    Describe Value(std::string name, const T& value) const requires std::is_enum_v<T> {
        type.enumValues.emplace_back(std::move(name), value);
        return *this;
    }

private:
    // `access` is a member pointer or a callable, and `std::invoke` serves both. It must yield a
    // reference, because the address of the result is taken: `&Oven::heat` on a `float` member
    // records the type `float` and the place of that member.
    template <class Access>
    Describe Add(FieldInfo field, Access access) const {
        field.type = TypeOf<std::remove_reference_t<std::invoke_result_t<Access, T&>>>();
        field.declaringType = &type;
        field.locate = [access](void* object) -> void* { return &std::invoke(access, *static_cast<T*>(object)); };
        type.fields.push_back(std::move(field));
        return *this;
    }

    // A reference, so the copies that the chained calls return all write to one record, and const
    // methods can change it.
    TypeInfo& type = detail::Record<T>();
};

}  // namespace game::Nerox
