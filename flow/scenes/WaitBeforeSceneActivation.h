#pragma once
// WaitBeforeSceneActivation: a scene component that ends the scene service's wait before
// activation after waitSeconds of scaled time, counted from its first frame (Start), by
// setting the service's skipWaitingForActivation. Meant for the loading screen, which is
// active while the set's scenes are held.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/data/Reflection.h"

namespace Tarnwick::Services {

class WaitBeforeSceneActivation : public engine::Component {
 public:
  // Sets the scene service's skipWaitingForActivation; nothing without the service.
  void SendSceneActivation();

  static void Describe(engine::TypeBuilder<WaitBeforeSceneActivation>& t) {
    t.Field("waitSeconds", &WaitBeforeSceneActivation::waitSeconds, 0.0f);
  }

  float waitSeconds = 0.0f;

 protected:
  void Start() override;

 private:
  engine::Routine SendSceneActivationAfter(float seconds);
};

}  // namespace Tarnwick::Services
