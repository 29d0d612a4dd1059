/*
 * Walks the type records to see an object as one of its bases, follow links, compare values and
 * collect members. Lookups start at the type itself and climb its chain of bases. A comparison
 * goes down through elements and fields until it meets types that have their own `==`.
 */
#include "framework/TypeInfo.h"

#include <algorithm>

#include "engine/base/Error.h"

namespace game::Nerox {

AnyRef AnyRef::As(const TypeInfo* base) const {
    if (type == base) return *this;
    if (!type || !type->base) throw engine::Error("The object is no " + base->name);
    // Each step lets the record convert the address, because a base part need not begin where the
    // whole object does.
    return AnyRef{type->base, type->toBase(address)}.As(base);
}

AnyRef AnyRef::Followed() const {
    if (!*this || type->kind != TypeInfo::Kind::Link) return *this;
    // Goes on through links to links, and stops at an object or an empty link. `front` is valid
    // because a link's `contents` has exactly one entry, null when the link is empty.
    return AnyRef{type->inner, type->contents(address).front()}.Followed();
}

bool AnyRef::ValueEquals(AnyRef other) const {
    // Two empty references of the same type are equal here; an empty and a filled one are not.
    if (type != other.type || !*this || !other) return *this == other;
    if (type->equals) return type->equals(address, other.address);
    if (type->kind == TypeInfo::Kind::List) {
        return std::ranges::equal(type->contents(address), type->contents(other.address), [&](void* a, void* b) {
            return AnyRef{type->inner, a}.ValueEquals({type->inner, b});
        });
    }
    return std::ranges::all_of(type->Fields({.isPublic = true, .nonPublic = true, .instance = true}),
                               [&](const FieldInfo* field) { return field->In(*this).ValueEquals(field->In(other)); });
}

FieldList TypeInfo::Fields(BindingFlags flags) const {
    FieldList chosen;
    for (const TypeInfo* holder = this; holder; holder = flags.declaredOnly ? nullptr : holder->base) {
        for (const FieldInfo& field : holder->fields) {
            const bool visible = field.isPublic ? flags.isPublic : flags.nonPublic;
            if (visible && (field.isStatic ? flags.isStatic : flags.instance)) chosen.push_back(&field);
        }
        // From the first base onwards, non-public fields drop out, and static ones stay only with
        // `flattenHierarchy`.
        flags.nonPublic = false;
        flags.isStatic = flags.isStatic && flags.flattenHierarchy;
    }
    return chosen;
}

std::vector<const PropertyInfo*> TypeInfo::Properties() const {
    std::vector<const PropertyInfo*> all;
    for (const TypeInfo* holder = this; holder; holder = holder->base) {
        for (const PropertyInfo& property : holder->properties) all.push_back(&property);
    }
    return all;
}

std::vector<const TypeInfo*>& TypeInfo::Described() {
    // Made on the first call, so descriptions that run during static initialisation find the list
    // ready in whatever order they run.
    static std::vector<const TypeInfo*> types;
    return types;
}

const TypeInfo* TypeInfo::Find(const std::type_info& native) {
    const auto found = std::ranges::find_if(Described(), [&](const TypeInfo* type) { return *type->native == native; });
    return found == Described().end() ? nullptr : *found;
}

}  // namespace game::Nerox
