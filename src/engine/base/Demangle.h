#pragma once

#include <string>

namespace engine {

/// A type's or a symbol's name as it is written in the source, or unchanged when it is not a mangled one.
std::string Demangled(const char* name);

}  // namespace engine
