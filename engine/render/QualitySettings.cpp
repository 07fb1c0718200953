#include "engine/render/QualitySettings.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

struct State {
  std::vector<std::string> names{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
  int level = 5;
  int vSyncCount = 1;
  int asyncUploadTimeSlice = 2;
  float shadowDistance = 150.0f;
  int pixelLightCount = 4;
};

State& state() {
  static State s;
  return s;
}

}  // namespace

const std::vector<std::string>& QualitySettings::names() { return state().names; }

void QualitySettings::SetNames(std::vector<std::string> levelNames) {
  State& s = state();
  s.names = std::move(levelNames);
  if (s.level >= count()) s.level = std::max(0, count() - 1);
}

int QualitySettings::GetQualityLevel() { return state().level; }

void QualitySettings::SetQualityLevel(int index, bool /*applyExpensiveChanges*/) {
  if (index >= 0 && index < count()) state().level = index;
}

int QualitySettings::vSyncCount() { return state().vSyncCount; }
void QualitySettings::SetVSyncCount(int value) { state().vSyncCount = std::clamp(value, 0, 4); }

int QualitySettings::asyncUploadTimeSlice() { return state().asyncUploadTimeSlice; }
void QualitySettings::SetAsyncUploadTimeSlice(int milliseconds) {
  state().asyncUploadTimeSlice = std::clamp(milliseconds, 1, 33);
}

float QualitySettings::shadowDistance() { return state().shadowDistance; }
void QualitySettings::SetShadowDistance(float distance) { state().shadowDistance = std::max(0.0f, distance); }

int QualitySettings::pixelLightCount() { return state().pixelLightCount; }
void QualitySettings::SetPixelLightCount(int count) { state().pixelLightCount = std::max(0, count); }

void QualitySettings::ResetToDefaults() { state() = State{}; }

}  // namespace engine
