/*
 * Takes a command's line apart from left to right. Each reading removes its part from the front
 * and trims what follows, so the order of the calls is the order of the arguments.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/Numbers.h"
#include "playtest/Playtest.h"

namespace playtest {

/// What is left of a command's line. Every reading throws `Failure` when it does not find what it expects.
class Arguments {
public:
    // Only a view is kept, so the text of the line must outlive this object.
    explicit Arguments(std::string_view line) : rest(engine::Trimmed(line)) {}

    std::string Word() {
        // Without a further blank, the search gives `npos` and the word is all that is left.
        const std::string_view word = rest.substr(0, rest.find_first_of(" \t"));
        if (word.empty()) throw Failure("An argument is missing");
        rest = engine::Trimmed(rest.substr(word.size()));
        return std::string(word);
    }

    bool AtEnd() const { return rest.empty(); }
    /// With its spaces; possibly empty.
    std::string Rest() { return std::string(std::exchange(rest, {})); }
    // On an empty rest, `Word` is called for the `Failure` that it throws.
    std::string RequiredRest() { return rest.empty() ? Word() : Rest(); }

    double Number() {
        const std::string word = Word();
        const auto number = engine::ParseDouble(word);
        if (!number || !std::isfinite(*number)) throw Failure(word + " is not a number");
        return *number;
    }

    Duration Seconds() {
        const double seconds = Number();
        if (seconds < 0) throw Failure("The time must not be negative");
        return Duration(seconds);
    }

    template <class T>
    T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) {
        const std::string word = Word();
        std::string known;
        for (const auto& [name, value] : choices) {
            if (name == word) return value;
            known += fmt::format(" {}", name);
        }
        // The choices are listed in their order, as in "sideways is none of: down move up".
        throw Failure(fmt::format("{} is none of:{}", word, known));
    }

private:
    std::string_view rest;
};

}  // namespace playtest
