/*
 * Takes the label's text away at the start and puts it back byte by byte, pausing only after whole
 * characters.
 */
#include "progression/panels/LetterByLetterText.h"

#include "engine/ui/Widgets.h"

namespace game {

namespace {

// In UTF-8 the later bytes of a character have the form 10xxxxxx. In "é", C3 A9, the byte A9 masks
// to 80 and continues the letter, while C3 masks to C0 and starts it.
bool ContinuesLetter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

void LetterByLetterText::OnStart() {
    const auto label = Get<Text>();
    Run(Reveal(label, std::exchange(label->text, {})));
}

Routine LetterByLetterText::Reveal(Ref<Text> label, std::string fullText) {
    for (size_t i = 0; i < fullText.size(); ++i) {
        label->text += fullText[i];
        // At the last byte the index equals `size()`, where `std::string` yields a null character,
        // so the text ends like any other letter.
        if (!ContinuesLetter(fullText[i + 1])) co_await Seconds(letterDelay);
    }
}

}  // namespace game
