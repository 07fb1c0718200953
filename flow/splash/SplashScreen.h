#pragma once
// SplashScreen: one screen of the start-up's splash sequence. It goes
//   not loaded -> loading (Load) -> loaded (every request answered) -> set up -> shown ->
//   cleaned up (unless noCleanUp, until a forced clean-up)
// A video screen (videoContainer set) loads and plays only its clip; any other screen loads
// its pictures and templates, fades its group in along a curve, holds and fades out. A skip
// ends the fade-in (the fade-out starts from the alpha reached) or the hold; the fade-out
// always runs to its end. Its timing is unscaled time that stands still while the
// application has no focus and in the frame focus returns. Missing parts of the screen log
// one error each and show nothing.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/video/VideoClip.h"
#include "flow/splash/AppleSplashResourceContainer.h"
#include "flow/splash/CanvasGroupCurveFaderUtil.h"
#include "flow/splash/SplashImageElement.h"
#include "flow/splash/SplashScreenAnimationConfig.h"
#include "flow/splash/SplashTemplateElement.h"
#include "framework/events/SimpleSignal.h"
#include "presentation/video/VideoClipResource.h"
#include "presentation/video/VideoPlayerWrapper.h"

namespace Roadmoor {

class SplashScreen : public engine::Component {
 public:
  // Harmless when loading or loaded already. onLoaded runs once everything has arrived (at
  // once when there is nothing to load).
  void Load(std::function<void()> onLoaded = {});
  void SetupLoadedSpritesAndTemplates();
  // skipSignal may be null (nothing skips).
  engine::Routine ShowSplashScreenAnimation(SimpleSignal* skipSignal, std::function<void()> onFinished = {});
  engine::Routine WaitForSecondsSkippable(float secondsToWait, SimpleSignal* skipSignal);
  void CleanUp(bool forceCleanUp);

  [[nodiscard]] bool hasVideo() const { return videoContainer != nullptr; }
  // The unscaled frame time; 0 without focus and in the frame focus returns.
  [[nodiscard]] float DeltaTime() const;

  // Set in the editor.
  engine::Ref<engine::CanvasGroup> fadeGroup;
  std::shared_ptr<SplashScreenAnimationConfig> config;
  std::vector<SplashImageElement> imageElements;
  std::vector<SplashTemplateElement> templateElements;
  std::shared_ptr<AppleSplashResourceContainer> videoContainer;
  engine::Ref<VideoPlayerWrapper> videoPlayerWrapper;
  bool noCleanUp = false;
  bool onlyShowFirstTime = false;
  bool requiresLocalization = false;

  // Runtime.
  VideoClipResource clipResource;
  std::shared_ptr<engine::VideoClip> loadedClip;
  bool isLoading = false;
  bool isLoaded = false;
  bool hasFocus = true;
  bool regainedFocusThisFrame = false;

 protected:
  void LateUpdate() override { regainedFocusThisFrame = false; }
  void OnApplicationFocus(bool focus) override;

 private:
  engine::Routine PlayVideo(SimpleSignal* skipSignal);
  engine::Routine FadePicture(SimpleSignal* skipSignal);
};

}  // namespace Roadmoor
