#pragma once
// SystemInfo: what the game may ask about the device it runs on.
#include <string>

#include "engine/app/Application.h"

namespace engine {

class SystemInfo {
 public:
  [[nodiscard]] static const std::string& deviceModel() { return Application::device().deviceModel; }
};

}  // namespace engine
