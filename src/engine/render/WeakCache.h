#pragma once

#include <memory>
#include <unordered_map>

namespace engine {

/// What has been worked out for each of some shared things, kept no longer than they live.
template <class Key, class Value>
class WeakCache {
public:
    /// A missing value is constructed from the key's target. It stays where it is until a `Sweep`.
    Value& operator[](const std::shared_ptr<const Key>& key) {
        auto found = entries.find(key.get());
        if (found != entries.end() && !found->second.key.expired()) return found->second.value;
        // Another thing may have had this address before.
        if (found != entries.end()) entries.erase(found);
        return entries.try_emplace(key.get(), key).first->second.value;
    }

    void Sweep() {
        std::erase_if(entries, [](const auto& entry) { return entry.second.key.expired(); });
    }

private:
    struct Entry {
        explicit Entry(const std::shared_ptr<const Key>& key) : key(key), value(*key) {}

        std::weak_ptr<const Key> key;
        Value value;
    };

    std::unordered_map<const Key*, Entry> entries;
};

}  // namespace engine
