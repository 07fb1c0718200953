#pragma once
// DrumPair: one set of the locked box, two drums and the bar they lock. Only an unblocked
// bar of a solved set slides; sliding a bar out frees the next set and blocks the one before.
#include "engine/core/Ref.h"

namespace Roadmoor {

class Bar;
class Drum;

struct DrumPair {
  engine::Ref<Drum> drum1;
  engine::Ref<Drum> drum2;
  engine::Ref<Bar> bar;
  bool solved = false;
  bool unblocked = false;
  bool slidOut = false;
  bool hasSlidOutBefore = false;
  float timeSinceSolve = 0.0f;

  // Both drums and the bar.
  void SetInteractable(bool value) const;
  // Both drums' glow.
  void SetDrumHighlights(bool value) const;
  void SetBarGlow(bool value) const;
};

}  // namespace Roadmoor
