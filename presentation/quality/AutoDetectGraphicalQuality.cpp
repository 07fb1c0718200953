/*
 * Finds a quality level by trial. StartDetect either calls Finish at once or hands over to Detect,
 * which loads the scenes, awaits the search and calls Finish last. ProcessTestCase owns the list
 * of cases and narrows it, while Measure applies one case and fills in its fps. The outcome leaves
 * the search only through the settings record, which Apply changes and Detect writes.
 */
#include "presentation/quality/AutoDetectGraphicalQuality.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/SceneManager.h"
#include "framework/logging/CompositeFormat.h"
#include "framework/services/ServiceLocator.h"
#include "vr/OXR.h"

namespace Roadmoor {

void AutoDetectGraphicalQuality::Awake() { ShowScreen(false); }

void AutoDetectGraphicalQuality::ShowScreen(bool visible) {
  if (engine::Node* screen = screenGO.Get()) screen->SetActive(visible);
}

int AutoDetectGraphicalQuality::MeasuredFps(float smoothDeltaTime, float deltaTime) {
  // The cast drops the fraction: frame times of 0.04 and 0.025 s give 24.999 and 39.998, so the
  // result is 39.
  return static_cast<int>(std::max(1.0f / (smoothDeltaTime + 0.000001f), 1.0f / (deltaTime + 0.000001f)));
}

void AutoDetectGraphicalQuality::StartDetect(std::function<void()> finished) {
  onFinished = std::move(finished);
  auto* locator = Tarnwick::Services::ServiceLocator::Instance();
  settingsService = locator ? locator->GetService<Tarnwick::Persistence::SettingsService>() : nullptr;

  Tarnwick::Persistence::SettingsService* service = settingsService.Get();
  const bool applies = service && service->deviceCapabilities && service->Settings() &&
                       service->deviceCapabilities->supportsAutoDetect &&
                       service->Settings()->qualitySettings.autoDetectPending && !VR::OXR::enabled;
  if (!applies) {
    Finish();
    return;
  }
  service->Settings()->qualitySettings.autoDetectPending = false;
  engine::Log::Info("AutoDetect begin");
  ShowScreen(true);
  StartRoutine(Detect());
}

engine::Routine AutoDetectGraphicalQuality::Detect() {
  // The loop holds its place in scenes across waits, so the list must not change while the routine
  // runs.
  for (const auto& scene : scenes) {
    std::shared_ptr<engine::AsyncOperation> load =
        engine::SceneManager::LoadSceneAsync(scene.scenePath, engine::LoadSceneMode::Additive);
    load->SetAllowSceneActivation(true);
    while (!load->isDone()) {
      auto endOfFrame = engine::WaitEndOfFrame();
      co_await endOfFrame;
    }
  }

  engine::Routine search = ProcessTestCase();
  co_await std::move(search);

  for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene) {
    std::shared_ptr<engine::AsyncOperation> unload = engine::SceneManager::UnloadSceneAsync(scene->scenePath);
    while (!unload->isDone()) {
      auto endOfFrame = engine::WaitEndOfFrame();
      co_await endOfFrame;
    }
  }

  engine::Log::Info("AutoDetect ended: Writing settings ...");
  // Follows the search so that the chosen case and its warning are stored too.
  if (auto* service = settingsService.Get()) service->Write();
  engine::Log::Info("AutoDetect ended: Writing settings ... done.");
  ShowScreen(false);
  Finish();
}

// Takes the cases by reference, which is valid because ProcessTestCase owns them and awaits this
// routine. The frame times are read once, after the wait, so that they reflect this case's
// settings.
engine::Routine AutoDetectGraphicalQuality::Measure(std::vector<AutoDetectTestCase>& cases, int i) {
  cases[static_cast<std::size_t>(i)].Apply();
  auto wait = engine::WaitSeconds(MEASURE_SECONDS);
  co_await wait;
  const float smooth = engine::Time::smoothDeltaTime();
  const float last = engine::Time::deltaTime();
  cases[static_cast<std::size_t>(i)].fps = MeasuredFps(smooth, last);
  engine::Log::Info(Tarnwick::FormatComposite("TestCase idx: {0}  fps: {1}  fpsSmooth: {2}", i,
                                              1.0f / (last + 0.000001f), 1.0f / (smooth + 0.000001f)));
}

engine::Routine AutoDetectGraphicalQuality::ProcessTestCase() {
  std::vector<AutoDetectTestCase> cases = AutoDetectTestCase::GenerateTestCases();
  const int n = static_cast<int>(cases.size());
  if (n == 0) {
    engine::Log::Error("AutoDetect: no test case lies in the device's quality range; the settings stay", this);
    co_return;
  }
  int minIdx = 0;
  int maxIdx = n - 1;
  const int target = VR::OXR::enabled ? fpsTargetVR : fpsTarget;
  const auto fpsOf = [&cases](int i) { return cases[static_cast<std::size_t>(i)].fps; };

  while (true) {
    const int span = maxIdx - minIdx;
    const bool done = span < 2;
    int i = -1;
    if (!done) {
      i = minIdx + span / 2;
      // An odd span has no exact middle; in the upper half of the list it rounds up. With 11
      // cases, the range 5 to 10 tries 8, while 0 to 5 tries 2. The index stays strictly between
      // both ends, so each pass narrows the range.
      if (span % 2 == 1 && i > n / 2) ++i;
    } else if (fpsOf(minIdx) == 0) {
      i = minIdx;
    } else if (fpsOf(maxIdx) == 0) {
      i = maxIdx;
    }

    if (i >= 0) {
      engine::Routine measuring = Measure(cases, i);
      co_await std::move(measuring);
    }
    if (!done) {
      if (fpsOf(i) < target)
        maxIdx = i;
      else
        minIdx = i;
      continue;
    }

    // An upper end moved by the narrowing was below the target, so only the last case of the list
    // can win here.
    const int result = target < fpsOf(maxIdx) ? maxIdx : minIdx;
    // Applied again because the case measured last need not be the chosen one.
    cases[static_cast<std::size_t>(result)].Apply();
    if (result == 0) {
      if (auto* service = settingsService.Get(); service && service->Settings())
        service->Settings()->qualitySettings.autoDetectWarning = true;
    }
    engine::Log::Info(Tarnwick::FormatComposite("TestCase idx {0} of {1} is result of autodetect.", result, n));
    co_return;
  }
}

void AutoDetectGraphicalQuality::Finish() {
  // Empties onFinished before the call, so the callback runs once and may itself set a new one.
  if (auto finished = std::exchange(onFinished, nullptr)) finished();
}

}  // namespace Roadmoor
