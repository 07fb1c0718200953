#pragma once
// PlayerController: the physics-hands toolkit's player and its two hands' grabbers. The
// player controller most recently awake (and still alive) is the instance.
// What this stand-in cannot do: move the player.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/xr/hands/HandGrabber.h"

namespace engine::xr::hands {

class PlayerController : public Component {
 public:
  Ref<HandGrabber> leftHandGrabber;
  Ref<HandGrabber> rightHandGrabber;

  [[nodiscard]] static PlayerController* Instance() { return instance_.Get(); }

 protected:
  void Awake() override { instance_ = this; }

 private:
  static inline Ref<PlayerController> instance_;
};

}  // namespace engine::xr::hands
