#include "framework/updates/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace Tarnwick::Utility {

std::string FullTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> plain(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  const std::string_view name = status == 0 && plain ? plain.get() : type.name();
  // Built anew rather than replaced in place, which trips GCC's overlap check in release.
  std::string dotted;
  dotted.reserve(name.size());
  for (std::size_t at = 0; at < name.size(); ++at) {
    if (name.substr(at, 2) == "::") {
      dotted += '.';
      ++at;
    } else {
      dotted += name[at];
    }
  }
  return dotted;
}

}  // namespace Tarnwick::Utility
