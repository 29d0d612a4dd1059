#include "engine/scene/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/base/Error.h"

namespace engine {
namespace {

constexpr uint32_t FirstGeneration = 1;

/// Outlives every launch, so that a static link from an earlier one stays empty.
struct SlotTable {
    std::vector<uint32_t> generations{FirstGeneration};
    std::vector<uint32_t> vacant;
};

SlotTable& Slots() {
    static SlotTable table;
    return table;
}

}  // namespace

constinit const uint32_t* detail::slotGenerations = &FirstGeneration;

void detail::ThrowEmptyRef(const std::type_info& refType) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(refType.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    throw Error(std::string("Used an empty ") + (name ? name.get() : refType.name()));
}

Entity::Entity() {
    SlotTable& table = Slots();
    if (table.vacant.empty()) {
        slot = static_cast<uint32_t>(table.generations.size());
        table.generations.push_back(FirstGeneration);
        detail::slotGenerations = table.generations.data();
    } else {
        slot = table.vacant.back();
        table.vacant.pop_back();
    }
}

Entity::~Entity() {
    ++Slots().generations[slot];
    Slots().vacant.push_back(slot);
}

size_t Entity::LiveCount() { return Slots().generations.size() - 1 - Slots().vacant.size(); }

}  // namespace engine
