#pragma once
// Display: the displays attached to the device, in order, and the resolution the game's
// window is set to. Headless there is one display, the device the application was
// configured with (engine::Screen), and it is active; SetDisplays stands in for another
// machine's set (the first is the main one and active). Setting a resolution or activating
// a display is remembered and read back, nothing else changes (Screen keeps the device's
// size). Main thread only.
#include <optional>
#include <span>
#include <vector>

namespace engine {

struct Resolution {
  int width = 0;
  int height = 0;
  int refreshRate = 60;

  friend bool operator==(const Resolution&, const Resolution&) = default;
};

class Display {
 public:
  Display(int systemWidth, int systemHeight, bool active)
      : systemWidth_(systemWidth), systemHeight_(systemHeight), active_(active) {}

  // The displays in order; never empty.
  [[nodiscard]] static std::span<Display> displays();
  [[nodiscard]] static Display& main() { return displays().front(); }
  // Replaces the set by displays of these sizes, the first active; empty goes back to the
  // device's screen.
  static void SetDisplays(const std::vector<Resolution>& systemSizes);

  // The display's own size, and the size it renders at (the window's resolution on the
  // main display, the activated one on another).
  [[nodiscard]] int systemWidth() const { return systemWidth_; }
  [[nodiscard]] int systemHeight() const { return systemHeight_; }
  [[nodiscard]] int renderingWidth() const;
  [[nodiscard]] int renderingHeight() const;
  [[nodiscard]] bool active() const { return active_; }
  // Switches the display on at this resolution; an active display stays as it is.
  void Activate(int width, int height, int refreshRate);

  // The window's resolution: the device's screen until SetResolution.
  [[nodiscard]] static Resolution currentResolution();
  [[nodiscard]] static bool fullScreen();
  static void SetResolution(int width, int height, bool fullscreen);
  // Only the full-screen flag; the resolution stays as it is.
  static void SetFullScreen(bool fullscreen);

  // Back to the device's screen, one display.
  static void ResetToDefaults();

 private:
  struct Chosen {
    std::optional<Resolution> resolution;
    bool fullScreen = true;
  };
  struct Set {
    std::vector<Display> list;
    bool custom = false;
  };
  static std::optional<Chosen>& chosen();
  static Set& set();

  int systemWidth_ = 0;
  int systemHeight_ = 0;
  bool active_ = false;
  std::optional<Resolution> activated_;
};

}  // namespace engine
