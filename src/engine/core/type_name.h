#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// A type's full name for the log, its namespaces joined by dots: "Core.Rule.MoveManager".
std::string TypeName(const std::type_info& type);

}  // namespace engine
