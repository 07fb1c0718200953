/*
 * Loads, sets up, plays and clears one splash screen. Load fills loadedClip or the elements'
 * loaded sprites and templates, SetupLoadedSpritesAndTemplates puts those into the scene,
 * ShowSplashScreenAnimation plays the clip or fades the group, and CleanUp removes what setup
 * placed. Setup has to follow the onLoaded callback, because it takes whatever has arrived by then
 * and does not wait. The picture's fades and hold share DeltaTime, so loss of focus stops their
 * clock.
 */
#include "flow/splash/SplashScreen.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneManager.h"
#include "framework/services/BusyCounter.h"

namespace Roadmoor {

void SplashScreen::OnApplicationFocus(bool focus) {
  // Only a change from unfocused to focused counts. LateUpdate clears the mark; until then
  // DeltaTime gives 0, so a long frame delta from the time away cannot make the fade jump.
  if (focus && !hasFocus) regainedFocusThisFrame = true;
  hasFocus = focus;
}

float SplashScreen::DeltaTime() const {
  return hasFocus && !regainedFocusThisFrame ? engine::Time::unscaledDeltaTime() : 0.0f;
}

void SplashScreen::Load(std::function<void()> onLoaded) {
  // A repeated call ends here and its own onLoaded is not run.
  if (isLoaded || isLoading) return;
  isLoading = true;
  // Callbacks may arrive after this component is gone, so they hold a Ref and test it before use.
  const engine::Ref<SplashScreen> self(this);
  auto counter = std::make_shared<Tarnwick::ServiceLoader::BusyCounter>(
      engine::Delegate<void()>([self, onLoaded = std::move(onLoaded)] {
        if (!self) return;
        self->isLoaded = true;
        self->isLoading = false;
        if (onLoaded) onLoaded();
      }));
  // Held up while the requests go out, so answers that come at once cannot end the load early;
  // a screen with nothing to load is loaded when this hold is let go.
  counter->IncBusyCounter();

  if (hasVideo()) {
    clipResource = videoContainer->GetVideoClipResource();
    if (clipResource.IsValid()) {
      counter->IncBusyCounter();
      clipResource.LoadAsync([self, counter](std::shared_ptr<engine::VideoClip> clip) {
        if (self) self->loadedClip = std::move(clip);
        // The count drops even when the component is gone or the clip came back null, as each
        // request must give back its hold.
        counter->DecBusyCounter();
      });
    }
  } else {
    for (std::size_t i = 0; i < imageElements.size(); ++i) {
      if (!imageElements[i].spriteContainer) {
        engine::Log::Error(Describe() + ": image element " + std::to_string(i) + " has no sprite container", this);
        continue;
      }
      const ResourceSprite sprite = imageElements[i].spriteContainer->GetSpriteResource();
      if (!sprite.IsValid()) continue;  // the container has said why
      counter->IncBusyCounter();
      engine::Resources::LoadAsync<engine::Sprite>(sprite.GetPath(),
                                                   [self, counter, i](std::shared_ptr<engine::Sprite> loaded) {
                                                     // The element is found again by index and the bound
                                                     // checked, since imageElements could have changed or
                                                     // moved its storage while the load ran.
                                                     if (self && i < self->imageElements.size())
                                                       self->imageElements[i].loadedSprite = std::move(loaded);
                                                     counter->DecBusyCounter();
                                                   });
    }
    for (std::size_t i = 0; i < templateElements.size(); ++i) {
      if (!templateElements[i].templateResource.IsValid()) {
        engine::Log::Error(Describe() + ": template element " + std::to_string(i) + " names no template", this);
        continue;
      }
      counter->IncBusyCounter();
      templateElements[i].templateResource.LoadAsync(
          [self, counter, i](std::shared_ptr<engine::NodeTemplate> loaded) {
            if (self && i < self->templateElements.size())
              self->templateElements[i].loadedTemplate = std::move(loaded);
            counter->DecBusyCounter();
          });
    }
  }
  counter->DecBusyCounter();
}

void SplashScreen::SetupLoadedSpritesAndTemplates() {
  if (hasVideo()) return;
  for (auto& element : imageElements) {
    auto* image = element.targetImage.Get();
    if (!image) {
      engine::Log::Error(Describe() + ": an image element has no target image", this);
      continue;
    }
    image->preserveAspect = true;
    image->sprite = element.loadedSprite;
  }
  for (auto& element : templateElements) {
    if (!element.loadedTemplate) continue;
    engine::Node* instance = engine::SceneManager::Instantiate(*element.loadedTemplate, element.parentTarget.Get());
    element.instantiatedTemplate = instance;
    if (instance) instance->SetActive(true);
  }
}

engine::Routine SplashScreen::ShowSplashScreenAnimation(SimpleSignal* skipSignal, std::function<void()> onFinished) {
  if (hasVideo())
    co_await PlayVideo(skipSignal);
  else
    co_await FadePicture(skipSignal);
  co_await engine::NextFrame();
  if (onFinished) onFinished();
}

engine::Routine SplashScreen::PlayVideo(SimpleSignal* skipSignal) {
  auto* player = videoPlayerWrapper.Get();
  if (!player) {
    engine::Log::Error(Describe() + ": a video screen without a video player wrapper", this);
    co_return;
  }
  // Null when the container named no valid clip or the load brought none; the show then ends after
  // the one frame its caller waits.
  if (!loadedClip) co_return;
  // Made before it is awaited: g++ 12 destroys the temporaries of a co_await expression twice.
  engine::Routine play = player->Play(loadedClip, skipSignal);
  co_await std::move(play);
}

engine::Routine SplashScreen::FadePicture(SimpleSignal* skipSignal) {
  if (!fadeGroup) engine::Log::Error(Describe() + ": no canvas group to fade", this);
  if (!config) engine::Log::Error(Describe() + ": no animation config; the screen is not held", this);
  // Without a config the times are 0, so fade-in and fade-out each end in their first update.
  const float fadeInTime = config ? config->fadeInTime : 0.0f;
  const float fullyShownTime = config ? config->fullyShownTime : 0.0f;
  const float fadeOutTime = config ? config->fadeOutTime : 0.0f;
  const engine::AnimationCurve* fadeIn = config && config->fadeIn ? &config->fadeIn->curve : nullptr;
  const engine::AnimationCurve* fadeOut = config && config->fadeOut ? &config->fadeOut->curve : nullptr;

  CanvasGroupCurveFaderUtil fader(fadeGroup.Get());
  // A skip given during an earlier screen must not skip this one.
  if (skipSignal) skipSignal->ResetSignal();
  fader.ConfigFadeFromTo(0.0f, 1.0f, fadeInTime, fadeIn);
  co_await engine::NextFrame();

  const auto skipped = [skipSignal] { return skipSignal && skipSignal->wasSignalReceived; };
  bool fadedIn = false;
  while (!skipped()) {
    // A skip leaves fadedIn false, which also passes over the hold below.
    if ((fadedIn = fader.OnUpdate(DeltaTime()))) break;
    co_await engine::NextFrame();
  }
  if (fadedIn) co_await WaitForSecondsSkippable(fullyShownTime, skipSignal);

  // Starts from the alpha now shown. After a skip at 0.4, a one second fade without a curve
  // reaches 0 in about 0.4 seconds, yet the loop runs the full second.
  fader.ConfigFadeTo(0.0f, fadeOutTime, fadeOut);
  while (!fader.OnUpdate(DeltaTime())) co_await engine::NextFrame();
}

engine::Routine SplashScreen::WaitForSecondsSkippable(float secondsToWait, SimpleSignal* skipSignal) {
  // Frames without focus subtract 0, so the hold lasts longer by the time away; a skip is seen at
  // the next round.
  while (secondsToWait > 0.0f && !(skipSignal && skipSignal->wasSignalReceived)) {
    secondsToWait -= DeltaTime();
    co_await engine::NextFrame();
  }
}

void SplashScreen::CleanUp(bool forceCleanUp) {
  if (hasVideo() || (noCleanUp && !forceCleanUp)) return;
  // Only the scene side is cleared; loadedSprite and loadedTemplate stay, so setup can run again
  // without another load.
  for (auto& element : imageElements)
    if (auto* image = element.targetImage.Get()) image->sprite = nullptr;
  for (auto& element : templateElements) {
    engine::Object::Destroy(element.instantiatedTemplate.Get());
    element.instantiatedTemplate = nullptr;
  }
}

}  // namespace Roadmoor
