#pragma once

#include <string>
#include <string_view>

namespace playtest {

class Playtest;

/// Carries out one command, and answers one line of JSON whether it worked or not.
std::string Execute(Playtest& game, std::string_view line);
/// One line for each command.
std::string CommandHelp();

}  // namespace playtest
