#pragma once
// IntroOverlayController: the overlay shown once before the main menu on some platforms.
//   Init        looks up the input and localisation services, hides every panel, sets the
//               intro's texts from their keys and marks itself initialised
//   StartIntro  after preDelay seconds, each panel in turn: shown, faded in, held for
//               panelHoldSeconds, faded out and hidden; then the caller's callback, once
// A skip (a skip action on a valid device) ends the intro where it is: the running fade ends
// at once and the callback runs. Not initialised, StartIntro logs one line and calls back at
// once.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/text/TextMesh.h"
#include "framework/events/SimpleSignal.h"
#include "ui/faders/GraphicsFader.h"

namespace Tarnwick::Services {
class LocalizationService;
}

namespace Roadmoor {

class InputService;

class IntroOverlayController : public engine::Component {
 public:
  // A text of the intro and the key it shows.
  struct IntroText {
    engine::Ref<engine::text::TextMesh> text;
    std::string locaKey;
  };

  void Init();
  void StartIntro(std::function<void()> onFinished);

  float preDelay = 1.0f;
  float panelHoldSeconds = 2.0f;
  std::vector<engine::Ref<GraphicsFader>> introFaders;  // the panels, in showing order
  std::vector<IntroText> introTexts;

  bool isInitialized = false;
  SimpleSignal skipSignal;
  engine::Ref<InputService> inputService;
  engine::Ref<Tarnwick::Services::LocalizationService> localizationService;

 protected:
  void OnDestroy() override;

 private:
  engine::Routine FadeRoutine();
  engine::Routine SkipRoutine();
  // Fades the panel one way and waits for its end (or the skip).
  engine::Routine Fade(engine::Ref<GraphicsFader> fader, bool reverse);
  void End();
  void OnFaderEnded() { faderEnded = true; }

  std::function<void()> onEnd;
  engine::RoutineHandle skipRoutine;
  bool faderEnded = false;
};

}  // namespace Roadmoor
