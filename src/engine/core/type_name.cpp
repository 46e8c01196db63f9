/*
 * Rewrites each `::` of a demangled type name as one dot, so `engine::Input` reads `engine.Input`.
 */
#include "engine/core/type_name.h"

#include "platform/demangle.h"

namespace engine {

std::string TypeName(const std::type_info& type) {
    std::string name = platform::Demangle(type.name());
    for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at)) {
        name.replace(at, 2, 1, '.');
    }
    return name;
}

}  // namespace engine
