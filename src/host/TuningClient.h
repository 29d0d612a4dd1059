#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/net/Http.h"
#include "engine/services/RemoteTuning.h"
#include "host/Settings.h"

namespace host {

/// The settings' values, under those of the tuning server's last good answer. It is initialized from the start, and
/// announces itself again whenever values arrive. An answer with any fault in its form, or larger than a file that the
/// host reads, is refused whole; a value that the game cannot use is left out alone, and its key keeps the value it
/// had.
class TuningClient final : public engine::RemoteTuning {
public:
    /// Without a check, every value of the right type is taken.
    TuningClient(const Settings& settings, const std::filesystem::path& dataFolder, TuningCheck allows = {});

    /// Takes up changed settings, and asks the server if its address is new.
    void Refresh();
    bool IsFetching() const { return transfer.has_value(); }
    void Poll() override;

private:
    void RecallAnswer();
    void TakeAnswer(const engine::HttpResponse& response);
    /// Without the values that the game cannot use, whose keys are told to the log.
    TuningValues Usable(TuningValues values, std::string_view source);
    void Publish();

    const Settings& settings;
    TuningCheck allows;
    /// Empty when the run keeps nothing.
    std::filesystem::path answerFile;
    /// The settings' values as they were last checked, and those of them that the game can use.
    TuningValues checkedSettings;
    TuningValues usableSettings;
    TuningValues answer;
    /// The log listens only once the engine runs, so what goes wrong before is told later.
    std::vector<std::string> problems;
    std::string askedUrl;
    std::optional<engine::HttpTransfer> transfer;
};

}  // namespace host
