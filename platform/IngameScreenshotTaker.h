#pragma once
// IngameScreenshotTaker: a developer tool, started by a button bound in the editor, that
// renders the current view through the screenshot cameras once for every device profile and
// writes each picture as a PNG file:
//   <persistent data>/Screenshots/<yyMMdd_HHmm>/Ride<n>/<deviceName>/Shot<i>_<w>x<h>_<QUALITY>.png
// w × h is the size of the settings' entry for the device screen the game runs on.
//   OnScreenshotButtonPress  time stands still (time scale 0), Init, then the TakeScreenshot
//                            routine; a failed Init gives back the time scale found before
//   Init                     the cameras: every registered "ScreenshotCamera" (unless only the
//                            extras are wanted, each also handed to the ViewDistanceQuality of
//                            this node), then the extraCameras by name, none twice
//   TakeScreenshot           one step per end of frame: per profile the device is emulated
//                            (resolution, quality, font scale), then per camera it becomes the
//                            main camera, the cameras below it render one per frame into a
//                            w × h texture (by depth, lowest first), the interface on "uiCamera"
//                            when asked, and the picture is written; at the end "Player Camera"
//                            is the main camera again and the time scale is 1
// A profile whose deviceName is empty or holds '/', '\' or ".." is refused with one error and
// skipped, so no picture lands outside its run folder; a quality level outside the levels is
// brought into them with one error. A picture that cannot be written logs its path and the
// reason, and the run goes on. Files go through the application's file system.
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Clock.h"
#include "engine/app/FileSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/settings/SettingsData.h"
#include "framework/settings/SettingsDataFont.h"
#include "presentation/cameras/RegisteredCamera.h"

namespace Tarnwick::Persistence {
class SettingsService;
class PlayerService;
}  // namespace Tarnwick::Persistence

namespace Roadmoor {

class CameraManager;
class ViewDistanceQuality;

class IngameScreenshotTaker : public engine::Component {
 public:
  using SettingsData = Tarnwick::Persistence::SettingsData;
  using QualityLevelSettings = Tarnwick::Persistence::SettingsDataQuality::QualityLevelSettings;

  // One device profile.
  struct Device {
    std::string deviceName;
    Tarnwick::Persistence::SettingsDataResolution resolution{};
    int dpi = 0;
    QualityLevelSettings qualityLevel = QualityLevelSettings::MEDIUM;
    // The diagonal in inches; 0: worked out from dpi and the screen.
    float screenSize = 0.0f;
  };
  struct ScreenshotCameras {};

  static constexpr const char* SCREENSHOT_CAMERA_NAME = "ScreenshotCamera";
  static constexpr const char* PLAYER_CAMERA_NAME = "Player Camera";
  static constexpr const char* PLAYER_CAMERA_COPY_NAME = "Player Camera copy";
  static constexpr const char* UI_CAMERA_NAME = "uiCamera";

  // Set in the editor.
  bool captureOnlyExtraCameras = false;
  std::vector<std::string> extraCameras;
  std::vector<Device> devices;
  // Set from the button.
  bool captureUI = false;

  Device baseconfig;
  engine::Ref<Tarnwick::Persistence::SettingsService> settingsSerivce;
  engine::Ref<Tarnwick::Persistence::PlayerService> _playerService;
  engine::Ref<CameraManager> cameraManager;
  std::shared_ptr<SettingsData> data;
  engine::DateTime currentTime;
  std::vector<engine::Ref<RegisteredCamera>> screenshotCameras;
  engine::Ref<RegisteredCamera> playerCamera;
  engine::Ref<RegisteredCamera> uiCamera;
  engine::Ref<ViewDistanceQuality> distanceQuality;

  void OnScreenshotButtonPress(bool displayUI);
  bool Init();
  engine::Routine TakeScreenshot(bool displayUI);

  void EmulateDeviceProperties(const Device& device,
                               const SettingsData::DeviceScreenSettings& deviceScreenSettings);
  void ApplyFontScale(float screenSize);
  void ApplyFontScale(int dpi, const SettingsData::DeviceScreenSettings& deviceScreenSettings);
  // The rounded length of (width / dpi, height / dpi) in inches; a dpi of 0 or less counts as
  // the default density.
  [[nodiscard]] static int GetDeviceScreenDiagonal(int dpi, int width, int height);
  // The font-scale index of a diagonal: diagonal + 2 within the font-scale table.
  [[nodiscard]] static int FontScaleIdxOfDiagonal(int diagonal);

  // The picture's file: run folder of `time`, ride folder, device folder, file name.
  [[nodiscard]] static engine::Path ScreenshotPath(const engine::DateTime& time, int rideNumber,
                                                   const std::string& deviceName, int index, int width,
                                                   int height, QualityLevelSettings quality);
  // Empty, or holding '/', '\' or "..": it would leave the run folder.
  [[nodiscard]] static bool IsSafeDeviceName(const std::string& deviceName);

 private:
  // Renders the cameras below `camera` into `target`, one per end of frame.
  engine::Routine RenderCameras(RegisteredCamera& camera, std::shared_ptr<engine::RenderTexture> target,
                                bool inRide4);
  void RenderUI(const std::shared_ptr<engine::RenderTexture>& target);
  // Creates the folders level by level and writes the file; false with the reason logged.
  static bool WriteScreenshot(const engine::Path& path, const std::vector<std::uint8_t>& png);
  void SetMainCamera(RegisteredCamera* camera);
  // The profile's level within VERYLOW..MAX.
  [[nodiscard]] static QualityLevelSettings ProfileQuality(const Device& device);

  // The time scale before the press, given back when Init fails.
  float timeScaleBeforePress_ = 1.0f;
};

}  // namespace Roadmoor
