#pragma once
// ActionBasedController: the XR interaction toolkit's controller driven by input actions. Its
// controller update (tracking and input states) runs in each frame's Update; a derived
// controller may run it elsewhere. What this stand-in cannot do: track or read anything; it
// counts its updates and records the frame step of the last one.
#include <cstdint>

#include "engine/core/Component.h"

namespace engine::xr::interaction {

class ActionBasedController : public Component {
 public:
  enum class UpdatePhase { None, Update, LateUpdate };

  [[nodiscard]] int updateCount() const { return updateCount_; }
  [[nodiscard]] UpdatePhase lastUpdatePhase() const { return lastUpdatePhase_; }

 protected:
  void Update() override { UpdateController(UpdatePhase::Update); }
  void UpdateController(UpdatePhase phase) {
    ++updateCount_;
    lastUpdatePhase_ = phase;
  }

 private:
  int updateCount_ = 0;
  UpdatePhase lastUpdatePhase_ = UpdatePhase::None;
};

}  // namespace engine::xr::interaction
