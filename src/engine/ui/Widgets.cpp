/*
 * Implements button presses and text entry, with one shared reference naming the input field that
 * has focus. Pressing a field sets it; EndEdit clears it and reports the text.
 */
#include "engine/ui/Widgets.h"

#include "engine/input/Input.h"

namespace engine {
namespace {

constexpr size_t MaxTypedBytes = 1024;

Ref<InputField> focusedField;

void RemoveLastCharacter(std::string& text) {
    // UTF-8 continuation bytes have the form 10xxxxxx. For a two-byte C3 A9, A9 is dropped here
    // and the lead byte C3 below.
    const auto continuesCharacter = [](char byte) { return (byte & 0xc0) == 0x80; };
    while (!text.empty() && continuesCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void Button::OnPress(Vec2) { fingerInside = true; }

void Button::OnDrag(Vec2 point) { fingerInside = Get<UIRect>()->ContainsScreenPoint(point); }

void Button::OnClick() {
    if (interactable) onClick.Raise();
}

Ref<InputField> InputField::Focused() { return focusedField; }

void InputField::OnPress(Vec2) { focusedField = this; }

void InputField::OnDisable() {
    UIControl::OnDisable();
    EndEdit();
}

void InputField::TakeKeys() {
    if (label && label->text.size() + Input::TypedText().size() <= MaxTypedBytes) label->text += Input::TypedText();
    if (label && Input::KeyWentDown(Key::Backspace)) RemoveLastCharacter(label->text);
    if (Input::KeyWentDown(Key::Enter) || Input::KeyWentDown(Key::Back)) EndEdit();
}

void InputField::EndEdit() {
    if (focusedField != Ref(this)) return;
    // Cleared before the event, so a listener that ends the edit again returns early.
    focusedField = nullptr;
    if (label) onEndEdit.Raise(std::string(label->text));
}

}  // namespace engine
