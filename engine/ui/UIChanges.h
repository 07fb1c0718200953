#pragma once
// UIChanges: counts every change a screen would show: a text set, a graphic, selectable or
// canvas turned on or off (also through its node), a selection moved, a slider's value set.
// A presenter that saw the same count last time has nothing new to draw.
#include <cstdint>

namespace engine {

class UIChanges {
 public:
  static void Mark() { ++count_; }
  [[nodiscard]] static std::uint64_t count() { return count_; }

 private:
  static inline std::uint64_t count_ = 0;
};

}  // namespace engine
