#pragma once
// QualitySettings: the project's quality levels (names in order, the current one) and the
// frame settings that go with them: vertical synchronisation, the time slice for
// uploading textures in the background, the shadow distance and the per-pixel light count. Headless nothing is drawn, so the values are only
// kept for whoever reads them. Main thread only; set at any time, read in any frame step.
#include <string>
#include <vector>

namespace engine {

class QualitySettings {
 public:
  // The project's levels: "Very Low", "Low", "Medium", "High", "Very High", "Ultra".
  [[nodiscard]] static const std::vector<std::string>& names();
  [[nodiscard]] static int count() { return static_cast<int>(names().size()); }
  // Replaces the project's levels (a test or another project file); the current level is
  // kept when it still exists, else it becomes the last one.
  static void SetNames(std::vector<std::string> levelNames);

  [[nodiscard]] static int GetQualityLevel();
  // A level outside 0..count()-1 is ignored. Expensive changes (anti-aliasing and the like)
  // take effect at once or with the next level change; headless there is no difference.
  static void SetQualityLevel(int index, bool applyExpensiveChanges = true);

  // 0 = off, 1 = every vertical blank (default), 2 = every second one.
  [[nodiscard]] static int vSyncCount();
  static void SetVSyncCount(int value);
  // Milliseconds per frame for background texture uploads (default 2).
  [[nodiscard]] static int asyncUploadTimeSlice();
  static void SetAsyncUploadTimeSlice(int milliseconds);

  // How far from the camera shadows are drawn, in metres (default 150; never below 0).
  [[nodiscard]] static float shadowDistance();
  static void SetShadowDistance(float distance);

  // How many lights may light an object per pixel (default 4; never below 0).
  [[nodiscard]] static int pixelLightCount();
  static void SetPixelLightCount(int count);

  // The project's values again, as at the start of a run.
  static void ResetToDefaults();
};

}  // namespace engine
