#pragma once
// TouchManager: the library's touch manager, one instance (Instance() while it lives). Its
// touch controls are the touch-track controls on its node and below; SetControlsEnabled
// switches them all.
// What this stand-in cannot do: switch controls on by itself at a touch
// (enableControlsOnTouch is only kept).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::devices {

class TouchManager : public Component {
 public:
  // The last one made that still lives; nullptr when there is none.
  [[nodiscard]] static TouchManager* Instance() { return instance_.Get(); }

  bool enableControlsOnTouch = false;
  [[nodiscard]] bool controlsEnabled() const { return controlsEnabled_; }
  void SetControlsEnabled(bool enabled);

 protected:
  void Awake() override { instance_ = this; }
  void OnDestroy() override {
    if (instance_.Get() == this) instance_ = nullptr;
  }

 private:
  static inline Ref<TouchManager> instance_;
  bool controlsEnabled_ = true;
};

}  // namespace engine::devices
