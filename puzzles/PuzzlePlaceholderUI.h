#pragma once
// PuzzlePlaceholderUI: the overlay shown for a puzzle whose mechanics are not built. What the
// UIManager calls of it: Init, the hook it runs once at the ride's start (nothing yet).
#include "ui/MenuOverlayBase.h"

namespace Roadmoor {

class PuzzlePlaceholderUI : public MenuOverlayBase {
 public:
  void Init() override {}
};

}  // namespace Roadmoor
