#pragma once

#include <filesystem>
#include <optional>

#include "engine/net/Http.h"
#include "engine/services/RemoteTuning.h"
#include "host/Settings.h"

namespace host {

/// The settings' values, under those of the tuning server's last good answer. It is initialized from the start, and
/// announces itself again whenever values arrive. An answer with any fault in it is refused whole.
class TuningClient final : public engine::RemoteTuning {
public:
    TuningClient(const Settings& settings, const std::filesystem::path& dataFolder);

    /// Takes up changed settings, and asks the server if its address is new.
    void Refresh();
    bool IsFetching() const { return transfer.has_value(); }
    void Poll() override;

private:
    void RecallAnswer();
    void TakeAnswer(const engine::HttpResponse& response);
    void Publish();

    const Settings& settings;
    /// Empty when the run keeps nothing.
    std::filesystem::path answerFile;
    TuningValues answer;
    /// Why the copy of the last answer was not read. The log listens only once the engine runs, so it is told later.
    std::string refusal;
    std::string askedUrl;
    std::optional<engine::HttpTransfer> transfer;
};

}  // namespace host
