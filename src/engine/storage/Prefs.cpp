/*
 * Answers reads from a table in memory and carries changes to the disk in batches. A setter that
 * really changes a value stores it and marks its key; `Commit` hands the marked keys and the table
 * to the `SaveFolder`. Without an open folder nothing is marked and `Commit` returns at once.
 */
#include "engine/storage/Prefs.h"

#include <bit>
#include <cstdint>
#include <optional>

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/storage/SaveFolder.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

/// A write or two may fail on a busy disk; past this the player is told.
constexpr double SecondsOfFailureBeforeTelling = 3;

struct PrefsState {
    PrefTable values;
    // Keys changed or deleted since the last successful save. Values are looked up only when
    // saving, so a marked key missing from `values` means a deletion.
    std::set<std::string> unsaved;
    std::set<std::string, std::less<>> reported;
    std::optional<SaveFolder> folder;
    /// Real time of the first of the failures in a row.
    std::optional<double> failingSince;
};

Global<PrefsState> state;

// Silent on a value of another kind, unlike `Read`: the setters use it, and they are about to
// replace that value.
template <class T>
const T* Find(std::string_view key) {
    const auto found = state->values.find(key);
    return found != state->values.end() ? std::get_if<T>(&found->second) : nullptr;
}

void ReportUnreadable(std::string_view key) {
    if (state->reported.contains(key)) return;
    state->reported.emplace(key);
    Log::Error("The saved value of {} is of the wrong kind: its default is used", key);
}

template <class T>
const T* Read(std::string_view key) {
    const auto found = state->values.find(key);
    if (found == state->values.end()) return nullptr;
    const T* value = std::get_if<T>(&found->second);
    if (!value) ReportUnreadable(key);
    return value;
}

void MarkUnsaved(std::string_view key) {
    // Without a folder no save would ever empty the set.
    if (state->folder) state->unsaved.emplace(key);
}

void Change(std::string_view key, PrefValue value) {
    state->values.insert_or_assign(std::string(key), std::move(value));
    MarkUnsaved(key);
}

/// Answers whether all is on the disk.
bool Save() {
    // Comes first, as it may find the file replaced and so make `NeedsEverything` true; the
    // changed keys alone would leave the new file incomplete.
    state->folder->Verify();
    if (state->folder->NeedsEverything()) {
        for (const auto& entry : state->values) state->unsaved.insert(entry.first);
    } else if (state->unsaved.empty()) {
        return true;
    }
    // On failure the marks stay, so the next attempt carries these keys along with newer ones.
    if (!state->folder->Store(state->unsaved, state->values)) return false;
    state->unsaved.clear();
    return true;
}

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) {
    const int* value = Read<int>(key);
    return value ? *value : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    const float* value = Read<float>(key);
    return value ? *value : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Read<std::string>(key);
    return value ? *value : std::string(fallback);
}

int64_t Prefs::GetInt64(std::string_view key, int64_t fallback) {
    const std::string* text = Read<std::string>(key);
    if (!text) return fallback;
    const std::optional<int64_t> number = ParseInt64(*text);
    // Text that is no number counts as the wrong kind too.
    if (!number) ReportUnreadable(key);
    return number.value_or(fallback);
}

bool Prefs::Has(std::string_view key) { return state->values.contains(key); }

void Prefs::SetInt(std::string_view key, int value) {
    const int* old = Find<int>(key);
    if (!old || *old != value) Change(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    // By bits, so that NaN too can be unchanged.
    const float* old = Find<float>(key);
    // Compared as floats, a stored NaN would differ from itself and be saved again at each call.
    if (!old || std::bit_cast<uint32_t>(*old) != std::bit_cast<uint32_t>(value)) Change(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    const std::string* old = Find<std::string>(key);
    if (!old || *old != value) Change(key, std::string(value));
}

void Prefs::Set(std::string_view key, PrefValue value) {
    // Goes through the typed setters, so an unchanged value is not marked here either.
    if (const int* integer = std::get_if<int>(&value)) return SetInt(key, *integer);
    if (const float* number = std::get_if<float>(&value)) return SetFloat(key, *number);
    SetString(key, std::get<std::string>(value));
}

void Prefs::Delete(std::string_view key) {
    const auto found = state->values.find(key);
    if (found == state->values.end()) return;
    MarkUnsaved(key);
    state->values.erase(found);
}

std::map<std::string, PrefValue> Prefs::All() { return {state->values.begin(), state->values.end()}; }

void Prefs::Open(const std::filesystem::path& folder) {
    Close();
    if (folder.empty()) return;
    try {
        // If loading throws, `Close` drops the half-opened folder, and later commits do nothing.
        state->values = state->folder.emplace(folder).Load();
    } catch (...) {
        Close();
        throw;
    }
    // Copies the save as it was loaded, before this session writes to it.
    state->folder->TakeBackup();
    // The clock starts after this.
    Save();
}

void Prefs::Commit() {
    if (!state->folder) return;
    if (Save()) {
        // Failures at 10 s and 12 s keep 10 as the start, so `SavingFails` turns true after 13 s;
        // one success in between clears it.
        state->failingSince.reset();
    } else if (!state->failingSince) {
        state->failingSince = Time::Real();
    }
}

bool Prefs::SavingFails() {
    return state->failingSince && Time::Real() - *state->failingSince > SecondsOfFailureBeforeTelling;
}

// `reported` is kept, so a key already logged stays quiet after another `Open`.
void Prefs::Close() {
    state->folder.reset();
    state->unsaved.clear();
    state->values.clear();
    state->failingSince.reset();
}

}  // namespace engine
