#include "host/TuningClient.h"

#include "engine/base/Log.h"
#include "host/Files.h"

namespace host {

using namespace engine;

TuningClient::TuningClient(const Settings& settings, const std::filesystem::path& dataFolder)
    : settings(settings), answerFile(dataFolder.empty() ? dataFolder : dataFolder / "tuning.json") {
    if (!settings.tuningUrl.empty()) RecallAnswer();
    Refresh();
}

void TuningClient::Refresh() {
    if (std::exchange(askedUrl, settings.tuningUrl) != settings.tuningUrl) {
        transfer.reset();
        if (!askedUrl.empty()) {
            transfer.emplace(
                HttpRequest{.url = askedUrl, .trustedCertificates = settings.deployment.at("trustedCertificates")});
        }
    }
    Publish();
}

void TuningClient::Poll() {
    if (!refusal.empty()) Log::Problem("{}", std::exchange(refusal, {}));
    if (!transfer || !transfer->IsDone()) return;
    const HttpResponse response = transfer->Response();
    transfer.reset();
    TakeAnswer(response);
}

void TuningClient::RecallAnswer() {
    std::string text;
    try {
        text = ReadFile(answerFile).value_or("{}");
    } catch (const SetupError& fault) {
        refusal = fault.what();
        return;
    }
    try {
        answer = ParseTuning(text, answerFile.string());
    } catch (const SetupError&) {
        // Only a copy: the server's next good answer replaces it.
    }
}

void TuningClient::TakeAnswer(const HttpResponse& response) {
    if (!response.Succeeded()) {
        return Log::Problem("The tuning server gave no values: {}",
                            response.IsHttpError() ? fmt::format("status {}", response.status) : response.networkError);
    }
    try {
        answer = ParseTuning(response.body, "The tuning server's answer is ignored");
    } catch (const SetupError& fault) {
        return Log::Problem("{}", fault.what());
    }
    if (!answerFile.empty()) ReplaceFile(answerFile, response.body);
    Publish();
}

void TuningClient::Publish() {
    for (const TuningValues* values : {&settings.tuning, &std::as_const(answer)}) {
        for (const auto& entry : *values) std::visit([&](const auto& value) { Set(entry.first, value); }, entry.second);
    }
    AnnounceInitialized();
}

}  // namespace host
