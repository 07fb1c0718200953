#pragma once
// CurvedUISettings: the curved-canvas settings of a canvas. The images and texts below its
// node, inactive ones included, get its curving effect when asked (AddEffectToChildren), and
// every element below it can be marked to rebuild its curved geometry (SetAllChildrenDirty).
// Rays reach it from the pointer, or only from a ray its owner feeds (controlledByCustomRay);
// interactable and blocksRaycasts say whether it answers them at all and whether it stops them.
// What this stand-in cannot do: bend geometry or cast; it records what it was asked to do.
#include <cstddef>

#include "engine/core/Component.h"

namespace engine {

class CurvedUISettings : public Component {
 public:
  float angle = 90.0f;
  bool controlledByCustomRay = false;
  bool interactable = true;
  bool blocksRaycasts = true;

  void AddEffectToChildren();
  void SetAllChildrenDirty() { ++dirtyMarks_; }

  // The graphics curved by the last pass.
  [[nodiscard]] std::size_t curvedGraphics() const { return curvedGraphics_; }
  [[nodiscard]] int effectPasses() const { return effectPasses_; }
  [[nodiscard]] int dirtyMarks() const { return dirtyMarks_; }

 private:
  std::size_t curvedGraphics_ = 0;
  int effectPasses_ = 0;
  int dirtyMarks_ = 0;
};

}  // namespace engine
