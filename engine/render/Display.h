#pragma once
// Display: the main display and the resolution the game's window is set to. Headless the
// display is the device the application was configured with (engine::Screen); setting a
// resolution is remembered and read back, nothing else changes (Screen keeps the device's
// size). Main thread only.
#include <optional>

namespace engine {

struct Resolution {
  int width = 0;
  int height = 0;
  int refreshRate = 60;

  friend bool operator==(const Resolution&, const Resolution&) = default;
};

class Display {
 public:
  // The display's own size, and the size it renders at.
  [[nodiscard]] static int systemWidth();
  [[nodiscard]] static int systemHeight();
  [[nodiscard]] static int renderingWidth();
  [[nodiscard]] static int renderingHeight();

  // The window's resolution: the device's screen until SetResolution.
  [[nodiscard]] static Resolution currentResolution();
  [[nodiscard]] static bool fullScreen();
  static void SetResolution(int width, int height, bool fullscreen);

  // Back to the device's screen.
  static void ResetToDefaults();

 private:
  struct Chosen {
    Resolution resolution;
    bool fullScreen = true;
  };
  static std::optional<Chosen>& chosen();
};

}  // namespace engine
