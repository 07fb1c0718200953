#pragma once
// Screen: the headless device's screen, as set by Application::Configure.
#include "engine/app/Application.h"

namespace engine {

class Screen {
 public:
  [[nodiscard]] static int width() { return Application::device().screenWidth; }
  [[nodiscard]] static int height() { return Application::device().screenHeight; }
  [[nodiscard]] static float dpi() { return Application::device().screenDpi; }
};

}  // namespace engine
