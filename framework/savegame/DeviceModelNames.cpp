/*
 * Finds a model name by a linear, exact scan of a small fixed table.
 */
#include "framework/savegame/DeviceModelNames.h"

#include <utility>

namespace Tarnwick::Persistence {

std::string DeviceModelNames::GetModelName(std::string_view deviceModel) {
  if (deviceModel.empty()) return "Unknown";
  static constexpr std::pair<std::string_view, std::string_view> MODELS[] = {
      {"i386", "iPhone Simulator"},
      {"x86_64", "iPhone Simulator"},
      {"iPhone1,1", "iPhone"},
      {"iPhone12,5", "iPhone 11 Pro Max"},
      {"iPad1,1", "iPad"},
      {"AppleTV6,2", "Apple TV 4K"},
      {"Xserve3,1", "Xserve Xeon Nehalem 2.26-2.93"},
  };
  for (const auto& [identifier, name] : MODELS)
    if (identifier == deviceModel) return std::string(name);
  // Case and punctuation count: "iPhone12,5" gives "iPhone 11 Pro Max", while "iphone12,5" matches
  // nothing and comes back as it is.
  return std::string(deviceModel);
}

}  // namespace Tarnwick::Persistence
