#include "framework/updates/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Tarnwick::Utility {

std::string FullTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> plain(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  std::string name = status == 0 && plain ? plain.get() : type.name();
  for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1))
    name.replace(at, 2, ".");
  return name;
}

}  // namespace Tarnwick::Utility
