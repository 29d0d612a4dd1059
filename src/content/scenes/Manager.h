#pragma once

#include "content/Content.h"

namespace content {

/// A component on an object of its own, which it may take out of the scene or destroy.
template <class T>
Ref<T> AddManager(Ref<Object> parent, std::string name) {
    return parent->AddChild(std::move(name))->Add<T>();
}

}  // namespace content
