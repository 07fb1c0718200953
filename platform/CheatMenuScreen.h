#pragma once
// CheatMenuScreen: a screen of the cheat menu, an overlay menu whose push and pop hooks run
// the base hook first, then onPush or onPop (nothing unless set).
#include <functional>

#include "ui/MenuOverlayBase.h"

namespace Roadmoor {

class CheatMenuScreen : public MenuOverlayBase {
 public:
  std::function<void()> onPush;
  std::function<void()> onPop;

  void OnPush() override {
    MenuOverlayBase::OnPush();
    if (onPush) onPush();
  }
  void OnPop() override {
    MenuOverlayBase::OnPop();
    if (onPop) onPop();
  }
};

}  // namespace Roadmoor
