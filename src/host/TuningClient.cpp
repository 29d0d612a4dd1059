/*
 * Publishes tuning values from the settings and from a server, after dropping those the game
 * cannot use. The constructor recalls the last answer from disk and refreshes, which starts a
 * transfer if an address is set. Poll must be called regularly: it takes the finished answer,
 * publishes it and logs the problems gathered so far.
 */
#include "host/TuningClient.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "host/Files.h"

namespace host {

using namespace engine;

TuningClient::TuningClient(const Settings& settings, const std::filesystem::path& dataFolder, TuningCheck allows)
    : settings(settings),
      allows(std::move(allows)),
      answerFile(dataFolder.empty() ? dataFolder : dataFolder / "tuning.json") {
    if (!settings.tuningUrl.empty()) RecallAnswer();
    Refresh();
}

void TuningClient::Refresh() {
    // Checked again only after a change, so that an unusable value is not reported at each
    // refresh.
    if (settings.tuning != checkedSettings) {
        checkedSettings = settings.tuning;
        usableSettings = Usable(settings.tuning, "The settings' tuning");
    }
    // `std::exchange` stores the new address and returns the old one. An unchanged address
    // therefore starts no second request, and a changed one drops the transfer under way.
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
    if (transfer && transfer->IsDone()) {
        const HttpResponse response = transfer->Response();
        transfer.reset();
        TakeAnswer(response);
    }
    // Taking the list empties it, so each problem is logged once.
    for (const std::string& problem : std::exchange(problems, {})) Log::Problem("{}", problem);
}

void TuningClient::RecallAnswer() {
    std::string text;
    try {
        // A missing copy reads as an empty object, which yields no values and no complaint.
        text = ReadFile(answerFile).value_or("{}");
    } catch (const SetupError& fault) {
        problems.emplace_back(fault.what());
        return;
    }
    try {
        answer = Usable(ParseTuning(text, answerFile.string()), "The tuning server's last answer");
    } catch (const SetupError&) {
        // Only a copy: the server's next good answer replaces it.
    }
}

void TuningClient::TakeAnswer(const HttpResponse& response) {
    if (!response.Succeeded()) {
        return Log::Problem("The tuning server gave no values: {}",
                            response.IsHttpError() ? fmt::format("status {}", response.status) : response.networkError);
    }
    // Its copy could not be read at the next launch.
    if (response.body.size() > MostFileBytes) {
        return Log::Problem("The tuning server's answer is ignored: it is larger than {} bytes", MostFileBytes);
    }
    try {
        // Parsing throws before the assignment, so a bad answer leaves the previous one in use.
        answer = Usable(ParseTuning(response.body, "The tuning server's answer is ignored"), "The tuning server");
    } catch (const SetupError& fault) {
        return Log::Problem("{}", fault.what());
    }
    // The body is stored as it came, unfiltered, and `RecallAnswer` checks it again at the next
    // launch.
    if (!answerFile.empty()) ReplaceFile(answerFile, response.body);
    Publish();
}

TuningValues TuningClient::Usable(TuningValues values, std::string_view source) {
    if (!allows) return values;
    std::erase_if(values, [&](const auto& entry) {
        if (allows(entry.first, entry.second)) return false;
        // Quoted as JSON, which keeps any key on one line.
        problems.push_back(fmt::format("{}: {} is out of the range that the game can use, and is ignored", source,
                                       nlohmann::json(entry.first).dump()));
        return true;
    });
    return values;
}

void TuningClient::Publish() {
    // The order gives precedence: the answer's values are set after the settings' under the same
    // key.
    for (const TuningValues* values : {&std::as_const(usableSettings), &std::as_const(answer)}) {
        for (const auto& entry : *values) std::visit([&](const auto& value) { Set(entry.first, value); }, entry.second);
    }
    AnnounceInitialized();
}

}  // namespace host
