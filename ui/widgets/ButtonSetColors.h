#pragma once
// ButtonSetColors: tints the button's target graphic from the pointer: clicked while pressed,
// else hover while the pointer is over it, else normal. With `log` each pointer event is also
// written to the log.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerHandlers.h"

class ButtonSetColors : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler {
 public:
  void OnPointerDown() override;
  void OnPointerUp() override;
  void OnPointerEnter() override;
  void OnPointerExit() override;

  engine::Ref<engine::Button> button;
  engine::Color normal{1, 1, 1, 1};
  engine::Color hover{1, 1, 1, 1};
  engine::Color clicked{1, 1, 1, 1};
  bool log = false;

 private:
  void Note(const char* event);
  void UpdateColor();

  bool pressing_ = false;
  bool hovering_ = false;
};
