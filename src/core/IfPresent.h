#pragma once

#include "core/Game.h"

// Steps on things that a scene may lack, or that may be gone: each does nothing on an empty link.
namespace game {

/// Empty for an empty link.
template <class T>
Ref<Object> OwnerOf(Ref<T> component) {
    return component ? component->Owner() : Ref<Object>();
}

/// Shows or hides an object, or a component's object.
template <class T>
void SetShown(Ref<T> target, bool shown) {
    if (target) target->SetActive(shown);
}

template <std::same_as<Text> T>
void SetLabel(Ref<T> label, std::string_view text) {
    if (label) label->text = text;
}

}  // namespace game
