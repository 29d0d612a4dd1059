#pragma once

#include "core/GameManager.h"
#include "play/Restaurant.h"

namespace test {

/// A publisher that shows advertisements, where "common" grants rewards at once.
inline constexpr char AdChannel[] = "store";

inline PlayTest OpenOnChannel(std::string_view channel, const playtest::SavedValues& more = {},
                              std::string_view tuning = "{}") {
    PlayTest game;
    game.MergeSettings(fmt::format(R"({{"publisher": {{"channel": "{}"}}, "tuning": {}}})", channel, tuning));
    game.Set(SaveIn(1, {"BurgerTable1"}));
    game.Set(more);
    game.Launch();
    game.Wait(1s);
    return game;
}

inline int Coins() { return engine::ToInt(game::GameManager::Instance()->CoinAmount()); }

inline bool IsShown(std::string_view name) {
    return std::ranges::any_of(playtest::ObjectsNamed(name),
                               [](const auto& object) { return object->ActiveInHierarchy(); });
}

inline bool Reads(const PlayTest& game, std::string_view text) { return std::ranges::count(game.Texts(), text) > 0; }

/// Waits until a control of that name has arrived, touches it, and lets what follows settle.
inline void Press(PlayTest& game, std::string_view control) {
    game.RunUntil([&] { return std::ranges::any_of(playtest::ObjectsNamed(control), playtest::IsReachable); });
    game.Wait(0.6s);
    game.Tap(control);
    game.Wait(0.2s);
}

/// The same for a button that asks for an advertisement, which is then watched to its end.
inline void Watch(PlayTest& game, std::string_view control = "WatchButton") {
    Press(game, control);
    game.Wait(1.5s);
}

}  // namespace test
