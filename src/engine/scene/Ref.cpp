#include "engine/scene/Ref.h"

#include <vector>

#include "engine/base/Demangle.h"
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

void detail::ThrowEmptyRef(const std::type_info& refType) { throw Error("Used an empty " + Demangled(refType.name())); }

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
