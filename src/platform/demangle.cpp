/*
 * Makes compiler symbols readable with the C++ ABI's demangler.
 */
#include "platform/demangle.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace platform {

std::string Demangle(const char* symbol) {
    // The demangler allocates its result with malloc, hence free as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : symbol;
}

}  // namespace platform
