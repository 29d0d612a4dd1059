/*
 * Reads settings and tuning values from JSON and refuses whatever it does not know or cannot use.
 * Parsing gives a document, and `Entry` walks it while carrying the path that its complaints name.
 * The merge functions visit each member and write it into the settings, so keys that are absent
 * keep their values. Faults in the text leave as `SetupError`, and `Settings::Merge` works on a
 * copy so that a fault halfway changes nothing.
 */
#include "host/Settings.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "engine/base/Error.h"
#include "host/Files.h"

namespace host {
namespace {

using engine::SetupError;
using Json = nlohmann::json;

/// A value that knows where it stands, so that it can say what is wrong with it.
struct Entry {
    // Refers into the parsed document and does not own it, so the document must outlive its
    // entries. The same holds for the text behind `source`.
    const Json& value;
    std::string_view source;
    std::string path;
    std::string key;

    [[noreturn]] void Refuse(std::string_view complaint) const {
        // Quoted as JSON, which keeps any key on one line.
        const std::string subject = path.empty() ? "the whole" : Json(path).dump();
        throw SetupError(fmt::format("{}: {} {}", source, subject, complaint));
    }

    std::vector<Entry> Members() const {
        if (!value.is_object()) Refuse("must be an object");
        std::vector<Entry> members;
        for (auto member = value.begin(); member != value.end(); ++member) {
            // The path grows with the depth, as in "publisher.switches.jg", while the key is the
            // last step alone. At the top the path is empty, so no dot is put before the first
            // key.
            members.push_back({*member, source, path.empty() ? member.key() : path + "." + member.key(), member.key()});
        }
        return members;
    }

    std::string Text() const {
        if (!value.is_string()) Refuse("must be a text");
        return value.get<std::string>();
    }

    std::vector<std::string> Texts() const {
        if (!value.is_array() || !std::all_of(value.begin(), value.end(), std::mem_fn(&Json::is_string))) {
            Refuse("must be a list of texts");
        }
        return value.get<std::vector<std::string>>();
    }

    bool Flag() const {
        if (!value.is_boolean()) Refuse("must be true or false");
        return value.get<bool>();
    }

    double Number() const {
        if (!value.is_number()) Refuse("must be a number");
        return value.get<double>();
    }

    // Zero passes, and a value that is no number is refused by `Number` first.
    double Seconds() const {
        if (Number() < 0) Refuse("must not be negative");
        return Number();
    }

    int Integer() const {
        using Limits = std::numeric_limits<int>;
        const double number = Number();
        // Judged by value, not by spelling: 3.0 is accepted as 3, and 3.5 is refused. The range
        // must be checked before the cast, because converting a double that does not fit an int is
        // undefined.
        if (number != std::trunc(number) || number < Limits::min() || number > Limits::max()) {
            Refuse("must be a whole number of at most 32 bits");
        }
        return static_cast<int>(number);
    }
};

Json Parse(std::string_view text, std::string_view source) {
    // The library's own messages quote the text, which may hold a secret.
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        const auto line = 1 + std::ranges::count(text.substr(0, error.byte - 1), '\n');
        throw SetupError(fmt::format("{}: line {} is not valid JSON", source, line));
    } catch (const Json::exception&) {
        throw SetupError(fmt::format("{}: a number is too large", source));
    }
}

// The prefix decides the type, and the JSON value must agree with it. A whole number under F_ is
// stored as a double, so 2 becomes 2.0, while true under I_ is refused.
TuningValue ReadTuningValue(const Entry& entry) {
    if (entry.key.starts_with("B_")) return entry.Flag();
    if (entry.key.starts_with("I_")) return entry.Integer();
    if (entry.key.starts_with("F_")) return entry.Number();
    if (entry.key.starts_with("S_")) return entry.Text();
    entry.Refuse("must start with B_, I_, F_ or S_");
}

void MergeTuning(TuningValues& values, const Entry& object) {
    for (const Entry& entry : object.Members()) values[entry.key] = ReadTuningValue(entry);
}

PublisherSettings::VideoReply ReadVideoReply(const Entry& entry) {
    using enum PublisherSettings::VideoReply;
    const std::string reply = entry.Text();
    if (reply == "success") return Success;
    if (reply == "failure") return Failure;
    if (reply == "none") return None;
    entry.Refuse(R"(must be "success", "failure" or "none")");
}

void MergePublisher(PublisherSettings& publisher, const Entry& object) {
    for (const Entry& entry : object.Members()) {
        if (entry.key == "channel") {
            publisher.channel = entry.Text();
        } else if (entry.key == "projectId") {
            publisher.projectId = entry.Text();
        } else if (entry.key == "supportsExit") {
            publisher.supportsExit = entry.Flag();
        } else if (entry.key == "switches") {
            // Switches are merged one by one, so those not named keep their values. The `notReady`
            // list below is replaced as a whole.
            for (const Entry& item : entry.Members()) publisher.switches[item.key] = item.Text();
        } else if (entry.key == "notReady") {
            publisher.notReady = entry.Texts();
        } else if (entry.key == "videoReply") {
            publisher.videoReply = ReadVideoReply(entry);
        } else if (entry.key == "videoSeconds") {
            publisher.videoSeconds = entry.Seconds();
        } else {
            entry.Refuse("is not a setting");
        }
    }
}

}  // namespace

void Settings::Merge(std::string_view json, std::string_view source) {
    const Json document = Parse(json, source);
    Settings merged = *this;
    // The root entry has an empty path, so a document that is not an object is reported as "the
    // whole".
    for (const Entry& entry : Entry{document, source}.Members()) {
        if (entry.key == "publisher") {
            MergePublisher(merged.publisher, entry);
        } else if (entry.key == "tuning") {
            MergeTuning(merged.tuning, entry);
        } else if (entry.key == "tuningUrl") {
            merged.tuningUrl = entry.Text();
        } else if (deployment.contains(entry.key)) {
            merged.deployment[entry.key] = entry.Text();
        } else {
            entry.Refuse("is not a setting");
        }
    }
    *this = std::move(merged);
}

void Settings::MergeFile(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) throw SetupError(fmt::format("{}: the settings file cannot be read", file.string()));
    Merge(*text, file.string());
}

TuningValues ParseTuning(std::string_view json, std::string_view source) {
    const Json document = Parse(json, source);
    TuningValues values;
    // Here the root is the tuning object itself, so complaints name "I_x" where the settings file
    // would say "tuning.I_x".
    MergeTuning(values, {document, source});
    return values;
}

}  // namespace host
