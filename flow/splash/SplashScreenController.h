#pragma once
// SplashScreenController: the older splash player, kept for scenes made before the splash
// sequence: it fades a fixed list of canvas groups in and out one after the other, then
// loads the scene "Init" additively and unloads "Splash". The start-up does not use it.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "flow/splash/FadeAlphaCanvasGroup.h"
#include "flow/splash/SplashScreenSequenceConfig.h"

namespace Roadmoor {

class SplashScreenController : public engine::Component {
 public:
  // Takes the "default" configuration's screens (one error without it).
  void Initialize();
  void StartSequence(std::function<void()> onSequenceFinished);
  // Appends the arcade screen made for the ratio closest to the screen's; nothing calls it
  // in the start-up.
  void AddAppleArcadeScreen();
  // Reports the end, loads "Init" additively and unloads "Splash" once it has loaded.
  void LoadNextScene();

  bool startOnAwake = true;
  float fadeTimeInSeconds = 1.0f;
  float screenDisplayTimeInSeconds = 1.0f;
  std::vector<engine::Ref<FadeAlphaCanvasGroup>> appleScreensToShow;
  std::map<std::string, SplashScreenSequenceConfig> configsPerPlatform;
  bool showAppleArcadeScreen = false;
  bool surpressLoadNextScene = false;
  std::vector<engine::Ref<FadeAlphaCanvasGroup>> finalScreensToShow;
  bool noFinalFadeOut = false;
  std::vector<float> screenRatios{1.3333334f, 1.4333334f, 1.6f, 1.7777778f, 2.1666667f};

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine FadeScreens();

  std::function<void()> onSequenceFinished_;
};

}  // namespace Roadmoor
