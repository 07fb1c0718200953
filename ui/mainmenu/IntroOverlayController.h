#pragma once
// IntroOverlayController: the overlay shown once before the main menu on some platforms.
//   Init        looks up the input and localisation services, hides every panel of every
//               sequence, localises textFieldsToLocalize and marks itself initialised
//   StartIntro  runs the intro, then calls back once; not initialised, it logs one line and
//               calls back at once
// The intro: a wait of preDelay; then, with a sequence for this platform, its options panel
// (desktop or mobile by layoutSwitcher) until the player skips, with the requirements panel
// shown while the filter's device is missing, and a wait of postOptionsDelay; every panel
// hidden; onBeforeEndAnimation; the background faded away unless skipBackgroundFading; the
// callback. A skip input sends skipSignal for one frame; every wait and every fade awaited
// here but the options panel's showing is cut short by it and followed by one more frame.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/Reflection.h"
#include "engine/text/TextMesh.h"
#include "framework/events/SimpleSignal.h"
#include "ui/faders/GraphicsFader.h"
#include "ui/mainmenu/IntroSequence.h"

namespace Tarnwick::Services {
class LocalizationService;
}

namespace Roadmoor {

class InputService;
class ScreenLayoutSwitcher;

class IntroOverlayController : public engine::Component {
 public:
  void Init();
  void StartIntro(std::function<void()> onFinished);

  // The sequence of the first entry meant for this platform; null when none is.
  [[nodiscard]] const IntroSequence* FindIntroSequenceForCurrentPlatform() const;
  // Every entry's options desktop, options mobile, requirements desktop and requirements
  // mobile fader, in entry order, missing ones included.
  [[nodiscard]] std::vector<engine::Ref<GraphicsFader>> GetIntroSequenceFaders() const;
  static void HideGraphicsFaders(const std::vector<engine::Ref<GraphicsFader>>& faders);
  // Looks the filter's device up, keeps the answer in lastRequiredDevicePresent and tells
  // whether it differs from the one before.
  bool HasRequiredDeviceChanged(std::string_view filter);
  // Shows the fader's node and begins its fade (reverse: the other way); nothing without one.
  static void Fade(GraphicsFader* fader, bool reverse, SimpleSignal* skipSignal);

  float preDelay = 1.0f;
  float postOptionsDelay = 1.0f;
  bool skipBackgroundFading = false;
  engine::Ref<ScreenLayoutSwitcher> layoutSwitcher;
  std::vector<engine::Ref<engine::text::TextMesh>> textFieldsToLocalize;
  engine::Ref<GraphicsFader> introBackgroundFader;
  std::vector<IntroSequencePlatformInstance> introSequences;

  engine::Ref<InputService> inputService;
  engine::Ref<Tarnwick::Services::LocalizationService> localizationService;
  bool lastRequiredDevicePresent = true;
  SimpleSignal skipSignal;
  std::function<void()> onBeforeEndAnimation = [] {};
  std::function<void()> onEnd = [] {};
  bool isInitialized = false;

  static void Describe(engine::TypeBuilder<IntroOverlayController>& t);

 protected:
  void OnDestroy() override;

 private:
  engine::Routine SkipRoutine();
  engine::Routine MainRoutine();
  engine::Routine InputSequence(engine::Ref<GraphicsFader> optionsFader, engine::Ref<GraphicsFader> requirementsFader,
                                std::string filter);
  engine::Routine SkippableWait(float seconds);
  engine::Routine SkippableFade(engine::Ref<GraphicsFader> fader, bool reverse);
  void EnableSkipAction(bool enable) const;
  // Stops every routine of the overlay, then calls onEnd once.
  void Finish();
  void OnFadeEnded() { fadeEnded_ = true; }

  engine::Ref<GraphicsFader> awaitedFader_;
  bool fadeEnded_ = false;
};

}  // namespace Roadmoor
