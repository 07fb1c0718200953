#pragma once
// DeviceModelNames: a hardware model identifier as the platform reports it ("iPhone12,5")
// turned into the model's name for the save's meta record.
#include <string>
#include <string_view>

namespace Tarnwick::Persistence {

struct DeviceModelNames {
  // "Unknown" for an empty identifier; the model's name for a known one (exact match);
  // any other identifier (an Android model text) unchanged.
  [[nodiscard]] static std::string GetModelName(std::string_view deviceModel);
};

}  // namespace Tarnwick::Persistence
