#pragma once

#include <string>

/// Named stopwatches in real time, which write to the log but not to its file.
namespace game::Nerox::NX_TimeAnaly {

void Start(const std::string& logo);
// Both throw on a name that was never started. After `End` they count from the launch.
void Note(const std::string& logo, const std::string& stepLogo);
void End(const std::string& logo);

/// `pastNoteTime` is an earlier `Time::Real()`.
void TryLog(const std::string& logo, float pastNoteTime);
/// Only for the id 88.
void TryLogSpc(const std::string& logo, float pastNoteTime, int id);

}  // namespace game::Nerox::NX_TimeAnaly
