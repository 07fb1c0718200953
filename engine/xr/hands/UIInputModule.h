#pragma once
// UIInputModule: the physics-hands toolkit's input module: the hands' UI pointers and the
// canvases they reach. The pointer is over the user interface while one of its pointers is
// over an element.
// What this stand-in cannot do: cast from the pointers or raise their events.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/Canvas.h"
#include "engine/xr/hands/UIPointer.h"

namespace engine::xr::hands {

class UIInputModule : public BaseInputModule {
 public:
  std::vector<Ref<UIPointer>> pointers;
  // May hold canvases destroyed since they were added.
  std::vector<Ref<Canvas>> canvases;

  [[nodiscard]] bool IsPointerOverGameObject() const override {
    for (const Ref<UIPointer>& pointer : pointers)
      if (pointer && pointer->currentUIElement) return true;
    return false;
  }
};

}  // namespace engine::xr::hands
