#pragma once
// MultiGraphicsButton: a button whose colour-tint transition tints its target graphic and
// every additional graphic alike (in real time, alpha included). With any other transition
// it shows no state change.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace Cindervale::UI {

class MultiGraphicsButton : public engine::Button {
 public:
  std::vector<engine::Ref<engine::Graphic>> _additionalGraphics;

 protected:
  void DoStateTransition(SelectionState state, bool instant) override;
};

}  // namespace Cindervale::UI
