#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>
#include <typeinfo>

namespace engine {

namespace detail {
/// The current generation of every slot. Slot 0 belongs to nobody and never matches.
extern const uint32_t* slotGenerations;
[[noreturn]] void ThrowEmptyRef(const std::type_info& refType);
}  // namespace detail

/// Anything that a `Ref` can point to: objects and components.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    /// How many exist now.
    static size_t LiveCount();

    /// Entities are kept close together, apart from the rest of the heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size);
    static void* operator new(std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
    static void operator delete(void* memory, std::size_t size, std::align_val_t alignment) {
        ::operator delete(memory, size, alignment);
    }

protected:
    Entity();

private:
    template <class>
    friend class Ref;

    uint32_t slot;
};

/// A checked link to an object, a component, or an interface that a component implements. It reads as empty once the
/// target is destroyed (at the end of the frame that asked for it), and using an empty one throws.
/// `T` may be incomplete wherever the link is only stored, copied, tested or compared.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    template <std::derived_from<Entity> U>
    requires std::convertible_to<U*, T*> Ref(U* entity) : target(entity) {
        if (!entity) return;
        slot = static_cast<const Entity*>(entity)->slot;
        generation = detail::slotGenerations[slot];
    }

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : target(other.OrNull()), slot(other.slot), generation(other.generation) {}

    explicit operator bool() const { return detail::slotGenerations[slot] == generation; }
    /// True when it once had a target, which is gone.
    bool IsDestroyed() const { return slot != 0 && !*this; }

    T* operator->() const {
        if (!*this) [[unlikely]]
            detail::ThrowEmptyRef(typeid(Ref));
        return target;
    }
    T& operator*() const { return *operator->(); }
    /// Not to be stored.
    T* OrNull() const { return *this ? target : nullptr; }

    /// The same target as another of its types, or empty.
    template <class U>
    Ref<U> As() const {
        Ref<U> other;
        if ((other.target = dynamic_cast<U*>(OrNull()))) {
            other.slot = slot;
            other.generation = generation;
        }
        return other;
    }

    /// Empty links are equal, whatever they once pointed to.
    friend bool operator==(const Ref& a, const Ref& b) { return a.OrNull() == b.OrNull(); }
    /// Tells targets apart, also after their destruction: a key for maps and sets.
    uint64_t Id() const { return uint64_t{generation} << 32 | slot; }

private:
    template <class>
    friend class Ref;

    T* target = nullptr;
    uint32_t slot = 0;
    uint32_t generation = 0;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine
