/*
 * Makes mangled C++ type names readable, returning the input when that fails.
 */
#include "engine/base/Demangle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string Demangled(const char* name) {
    // __cxa_demangle allocates with malloc, hence free as the deleter.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(name, nullptr, nullptr, nullptr),
                                                          std::free);
    return readable ? readable.get() : name;
}

}  // namespace engine
