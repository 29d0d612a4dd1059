#pragma once

#include <string>
#include <vector>

#include "framework/NX_EventStruct.h"

namespace game::Nerox {

/// Gathers distinct values under keys, and writes them to the file log when the game quits, in the order they came.
class NX_NoteInfo {
public:
    static NX_NoteInfo& Instance();

    void AddNote(const std::string& key, const std::string& val);
    void AddNote(const std::string& key, const std::vector<std::string>& vals);

private:
    struct Note {
        std::string key;
        std::vector<std::string> values;
    };

    NX_NoteInfo();
    static void WriteNotes(NxGamePreQuit);

    std::vector<Note> _noteDic;
};

}  // namespace game::Nerox
