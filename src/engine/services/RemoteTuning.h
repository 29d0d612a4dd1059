#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/scene/Event.h"
#include "engine/services/Services.h"

namespace engine {

/// A database of booleans, integers, doubles and texts, which the host fills when it can. Nobody waits for it.
class RemoteTuning : public Service {
public:
    /// The live entry of that key, created with `fallback` if it does not exist yet.
    /// `T` is bool, int, double or std::string.
    template <class T>
    const T& GetOrCreate(std::string_view key, const T& fallback) {
        auto& table = std::get<Table<T>>(tables);
        const auto found = table.find(key);
        return found != table.end() ? found->second : table.emplace(key, fallback).first->second;
    }

    template <class T>
    void Set(std::string_view key, T value) {
        std::get<Table<T>>(tables).insert_or_assign(std::string(key), std::move(value));
    }

    /// Runs at once when already initialized. A repeated subscription is ignored.
    void SubscribeInitialized(const Callback<>& subscriber) {
        if (onInitialized.Contains(subscriber)) return;
        onInitialized.Add(subscriber);
        if (initialized) subscriber();
    }

protected:
    /// Called again whenever a new set of values has arrived.
    void AnnounceInitialized() {
        initialized = true;
        onInitialized.Raise();
    }

private:
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;

    std::tuple<Table<bool>, Table<int>, Table<double>, Table<std::string>> tables;
    Event<> onInitialized;
    bool initialized = false;
};

}  // namespace engine
