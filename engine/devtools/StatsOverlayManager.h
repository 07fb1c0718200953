#pragma once
// StatsOverlayManager: the statistics overlay's manager (frame rate, memory, audio and the
// device panel), switched between presets. The current preset is kept for whoever reads it.
// What this stand-in cannot do: measure or draw anything.
#include "engine/core/Component.h"
#include "engine/data/Reflection.h"

namespace engine::devtools {

// Nothing; the frame rate, memory and audio modules in full; the device panel alone; both.
enum class StatsOverlayPreset { None, Stats, Device, StatsAndDevice };

class StatsOverlayManager : public Component {
 public:
  [[nodiscard]] StatsOverlayPreset preset() const { return preset_; }
  void SetPreset(StatsOverlayPreset preset) { preset_ = preset; }

  static void Describe(TypeBuilder<StatsOverlayManager>&) {}

 private:
  StatsOverlayPreset preset_ = StatsOverlayPreset::None;
};

}  // namespace engine::devtools
