#pragma once
// The dotted full name of a C++ type ("Tarnwick.Services.ServiceLocator"), as the game's
// log lines name types.
#include <string>
#include <typeinfo>

namespace Tarnwick::Utility {

std::string FullTypeName(const std::type_info& type);

}  // namespace Tarnwick::Utility
