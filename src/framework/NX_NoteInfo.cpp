/*
 * Collects values in one shared instance and logs them at quit. Creating that instance is what
 * registers the quit listener, so it happens on first use.
 */
#include "framework/NX_NoteInfo.h"

#include <optional>

#include "framework/NX_EventMgr.h"

namespace game::Nerox {

NX_NoteInfo& NX_NoteInfo::Instance() {
    static Global<std::optional<NX_NoteInfo>> _instance;
    if (!*_instance) *_instance = NX_NoteInfo();
    return **_instance;
}

// The listener is a static function that fetches the instance again, so it does not depend on this
// object's address, which changes when the temporary moves into the optional.
NX_NoteInfo::NX_NoteInfo() { NX_EventMgr::Add<NxGamePreQuit>({}, &WriteNotes, ListenerName::Of<&WriteNotes>()); }

void NX_NoteInfo::AddNote(const std::string& key, const std::string& val) {
    // Linear searches keep the order of arrival: a, b, a under one key leaves a, b.
    const auto note = std::ranges::find(_noteDic, key, &Note::key);
    if (note == _noteDic.end()) {
        _noteDic.push_back({key, {val}});
    } else if (std::ranges::count(note->values, val) == 0) {
        note->values.push_back(val);
    }
}

void NX_NoteInfo::AddNote(const std::string& key, const std::vector<std::string>& vals) {
    for (const std::string& val : vals) AddNote(key, val);
}

void NX_NoteInfo::WriteNotes(NxGamePreQuit) {
    for (const Note& note : Instance()._noteDic) {
        NX_FileLog::LogError(fmt::format("[noteInfo Log] key={};  val={}", note.key, fmt::join(note.values, ",")));
    }
}

}  // namespace game::Nerox
