#pragma once
// IntroOverlayController: the overlay shown once before the main menu on some platforms. Its
// panels are still to come: until then the intro is a wait of preDelay seconds that the
// player may skip, after which the caller's callback runs once.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/events/SimpleSignal.h"

namespace Tarnwick::Services {
class LocalizationService;
}

namespace Roadmoor {

class InputService;

class IntroOverlayController : public engine::Component {
 public:
  // Looks up the input and localisation services and marks itself initialised.
  void Init();
  // Initialised: keeps onFinished and starts the intro. Otherwise one line and onFinished at once.
  void StartIntro(std::function<void()> onFinished);

  float preDelay = 1.0f;
  bool isInitialized = false;
  SimpleSignal skipSignal;
  engine::Ref<InputService> inputService;
  engine::Ref<Tarnwick::Services::LocalizationService> localizationService;

 private:
  engine::Routine FadeRoutine();
  engine::Routine SkipRoutine();
  void End();

  std::function<void()> onEnd;
  engine::RoutineHandle skipRoutine;
};

}  // namespace Roadmoor
