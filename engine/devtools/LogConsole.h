#pragma once
// The in-game log console: its pop-up (the small button that opens it) and its window,
// each shown or hidden.
// What this stand-in cannot do: list or draw the log; it keeps only what is shown.
#include "engine/core/Component.h"
#include "engine/data/Reflection.h"

namespace engine::devtools {

class LogConsolePopup : public Component {
 public:
  [[nodiscard]] bool IsVisible() const { return visible_; }
  void Show() { visible_ = true; }
  void Hide() { visible_ = false; }

  static void Describe(TypeBuilder<LogConsolePopup>&) {}

 private:
  bool visible_ = true;
};

class LogConsoleWindow : public Component {
 public:
  [[nodiscard]] bool IsVisible() const { return visible_; }
  void Show() { visible_ = true; }
  void Hide() { visible_ = false; }

  static void Describe(TypeBuilder<LogConsoleWindow>&) {}

 private:
  bool visible_ = true;
};

}  // namespace engine::devtools
