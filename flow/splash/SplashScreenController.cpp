/*
 * Shows a list of splash screens one after another and then swaps the splash scene for the next
 * one. With startOnAwake, Awake collects the screens and Start runs them; otherwise Initialize has
 * to be called before StartSequence. With an empty list the next scene is loaded right after the
 * short opening wait.
 */
#include "flow/splash/SplashScreenController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/data/SceneManager.h"
#include "framework/quality/DeviceScreenUtility.h"
#include "input/CursorUtil.h"

namespace Roadmoor {

void SplashScreenController::Awake() {
  if (startOnAwake) Initialize();
}

void SplashScreenController::Start() {
  if (startOnAwake) StartSequence(nullptr);
}

void SplashScreenController::Initialize() {
  const auto found = configsPerPlatform.find("default");
  if (found == configsPerPlatform.end()) {
    engine::Log::Error("[Splash] SplashScreenController has no \"default\" configuration; nothing to show", this);
    return;
  }
  noFinalFadeOut = found->second.noFinalFadeOut;
  // Appended, so screens already in the list come first and a second call would add the same ones
  // again.
  finalScreensToShow.insert(finalScreensToShow.end(), found->second.canvasGroups.begin(),
                            found->second.canvasGroups.end());
}

void SplashScreenController::StartSequence(std::function<void()> onSequenceFinished) {
  onSequenceFinished_ = std::move(onSequenceFinished);
  CursorUtil::LockAndHide_MethodForScriptsThatShouldnt("Because SplashScreenController is obsolete.");
  StartRoutine(FadeScreens());
}

engine::Routine SplashScreenController::FadeScreens() {
  co_await engine::WaitSeconds(0.3);
  for (std::size_t i = 0; i < finalScreensToShow.size(); ++i) {
    FadeAlphaCanvasGroup* screen = finalScreensToShow[i].Get();
    if (!screen) {
      engine::Log::Error("[Splash] SplashScreenController: screen " + std::to_string(i) + " is missing", this);
      continue;
    }
    screen->node().SetActive(true);
    screen->FadeIn(fadeTimeInSeconds);
    // The screen may be destroyed during the waits below. The Ref then turns empty and finished
    // turns true, so the sequence moves on instead of hanging.
    const engine::Ref<FadeAlphaCanvasGroup> faded = finalScreensToShow[i];
    // Named: g++ 12 destroys the temporaries of a co_await expression twice.
    const auto finished = [&faded] { return !faded || faded->Finished; };
    co_await engine::WaitUntil(finished);
    co_await engine::WaitSeconds(screenDisplayTimeInSeconds);
    // The last screen is left visible while the next scene loads.
    if (i + 1 == finalScreensToShow.size() && noFinalFadeOut) {
      LoadNextScene();
      co_return;
    }
    screen = finalScreensToShow[i].Get();
    if (!screen) continue;
    screen->FadeOut(fadeTimeInSeconds);
    co_await engine::WaitUntil(finished);
    if (faded) faded->node().SetActive(false);
  }
  LoadNextScene();
}

void SplashScreenController::LoadNextScene() {
  if (onSequenceFinished_) onSequenceFinished_();
  // Loaded alongside the splash scene, which is unloaded only once this load has completed, so the
  // splash stays up in between.
  auto load = engine::SceneManager::LoadSceneAsync("Init", engine::LoadSceneMode::Additive);
  load->completed += engine::Event<engine::AsyncOperation&>::Listener(
      [](engine::AsyncOperation&) { engine::SceneManager::UnloadSceneAsync("Splash"); });
}

void SplashScreenController::AddAppleArcadeScreen() {
  // Ratios and screens pair by index; surplus entries in the longer list are ignored.
  const std::size_t count = std::min(screenRatios.size(), appleScreensToShow.size());
  if (count == 0) return;
  const float device = Tarnwick::Utility::DeviceScreenUtility::GetDeviceScreenAspectRatio();
  // For ratios 1.33, 1.78 and 2.16 and a device at 1.6 the distances are 0.27, 0.18 and 0.56, so
  // index 1 is taken; of equal distances the earlier index stays.
  std::size_t best = 0;
  for (std::size_t i = 1; i < count; ++i)
    if (std::fabs(screenRatios[i] - device) < std::fabs(screenRatios[best] - device)) best = i;
  finalScreensToShow.push_back(appleScreensToShow[best]);
}

}  // namespace Roadmoor
