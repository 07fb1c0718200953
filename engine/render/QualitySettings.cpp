/*
 * Keeps the quality settings in one state object shared by the whole program, which the static
 * methods read and write. Setters bring a value into range or ignore it, so getters need no
 * checks. Changing the level changes only the index; the other settings stay as they are.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

struct QualityState {
  std::vector<std::string> names{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
  int level = 5;
  int vSyncCount = 1;
  int asyncUploadTimeSlice = 2;
  float shadowDistance = 150.0f;
  int pixelLightCount = 4;
};

QualityState& qualityState() {
  static QualityState s;
  return s;
}

}  // namespace

const std::vector<std::string>& QualitySettings::names() { return qualityState().names; }

void QualitySettings::SetNames(std::vector<std::string> levelNames) {
  QualityState& s = qualityState();
  s.names = std::move(levelNames);
  // With level 5 and three new names the level becomes 2; with an empty list it becomes 0, which
  // then names no entry.
  if (s.level >= count()) s.level = std::max(0, count() - 1);
}

int QualitySettings::GetQualityLevel() { return qualityState().level; }

void QualitySettings::SetQualityLevel(int index, bool /*applyExpensiveChanges*/) {
  if (index >= 0 && index < count()) qualityState().level = index;
}

int QualitySettings::vSyncCount() { return qualityState().vSyncCount; }
// Out of range values are clamped, not refused: 7 is stored as 4.
void QualitySettings::SetVSyncCount(int value) { qualityState().vSyncCount = std::clamp(value, 0, 4); }

int QualitySettings::asyncUploadTimeSlice() { return qualityState().asyncUploadTimeSlice; }
void QualitySettings::SetAsyncUploadTimeSlice(int milliseconds) {
  qualityState().asyncUploadTimeSlice = std::clamp(milliseconds, 1, 33);
}

float QualitySettings::shadowDistance() { return qualityState().shadowDistance; }
void QualitySettings::SetShadowDistance(float distance) { qualityState().shadowDistance = std::max(0.0f, distance); }

int QualitySettings::pixelLightCount() { return qualityState().pixelLightCount; }
void QualitySettings::SetPixelLightCount(int count) { qualityState().pixelLightCount = std::max(0, count); }

// Assigns over the same object, so a reference from names() stays valid and shows the default
// names.
void QualitySettings::ResetToDefaults() { qualityState() = QualityState{}; }

}  // namespace engine
