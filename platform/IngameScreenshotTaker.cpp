/*
 * A button press freezes the game, gathers cameras and settings, then runs a routine that
 * photographs each listed camera under each accepted device profile. Init fills the members that
 * the routine and its helpers read, so it has to succeed before TakeScreenshot starts. The routine
 * spreads its work over frame ends and tests its camera references again after waits, because a
 * camera may be destroyed in between. A profile is emulated by writing into the settings object of
 * the settings service, so each profile overwrites the values of the one before.
 */
#include "platform/IngameScreenshotTaker.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/data/SceneManager.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "flow/GameConfig.h"
#include "flow/GameManager.h"
#include "framework/logging/Dbg.h"
#include "framework/quality/DeviceScreenUtility.h"
#include "framework/savegame/PlayerService.h"
#include "framework/services/FindService.h"
#include "framework/settings/SettingsService.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/quality/ViewDistanceQuality.h"

namespace Roadmoor {

using Tarnwick::Dbg;
using Tarnwick::Utility::DeviceScreenUtility;

void IngameScreenshotTaker::OnScreenshotButtonPress(bool displayUI) {
  // Must be read before the next line zeroes it: a press at 0.5 whose Init fails puts 0.5 back.
  timeScaleBeforePress_ = engine::Time::timeScale();
  engine::Time::SetTimeScale(0.0f);
  if (!Init()) {
    engine::Time::SetTimeScale(timeScaleBeforePress_);
    return;
  }
  // The routine waits for frame ends, not for game time, so it advances although the time scale is
  // 0.
  StartRoutine(TakeScreenshot(displayUI));
}

bool IngameScreenshotTaker::Init() {
  // Init runs on each press; without the clearing, a second press would photograph the cameras of
  // the first one again.
  screenshotCameras.clear();
  GameManager* root = GameManager::IsInstantiated() ? GameManager::Instance() : nullptr;
  cameraManager = root ? root->CameraManager() : nullptr;
  distanceQuality = node().GetComponent<ViewDistanceQuality>();
  // A missing interface or player camera does not fail Init. The reference is tested where it is
  // used, and that step is left out.
  GameManager::TryGetAsset<RegisteredCamera>(UI_CAMERA_NAME, uiCamera);
  GameManager::TryGetAsset<RegisteredCamera>(PLAYER_CAMERA_NAME, playerCamera);
  _playerService = Tarnwick::Services::FindService<Tarnwick::Persistence::PlayerService>();

  settingsSerivce = Tarnwick::Services::FindService<Tarnwick::Persistence::SettingsService>();
  // Settings are the one hard requirement: the routine and the emulation dereference data without
  // testing it again.
  if (!settingsSerivce) {
    Dbg::LogError("IngameScreenshotTool: No Settingsservice found. Abort Action.");
    return false;
  }
  data = settingsSerivce->Settings();
  if (!data) {
    Dbg::LogError(
        "IngameScreenshotTool: There are no Settingsdata in the Seetings Service. THIS SHOULD NEVER HAPPEN.");
    return false;
  }

  if (!captureOnlyExtraCameras) {
    for (const engine::Ref<RegisteredCamera>& camera :
         GameManager::FindAssets<RegisteredCamera>(SCREENSHOT_CAMERA_NAME)) {
      if (!camera) continue;
      screenshotCameras.push_back(camera);
      if (distanceQuality) distanceQuality->cameraReferences.emplace_back(camera->Camera());
    }
    // An empty list is only logged. The extras below may still fill it; if they don't, the
    // profiles are emulated but no picture is taken.
    if (screenshotCameras.empty())
      Dbg::LogError("IngameScreenshotTool: There are no ScreenshotCamera in the currently loaded Scenes.");
  }
  for (const std::string& name : extraCameras) {
    engine::Ref<RegisteredCamera> camera;
    if (!GameManager::TryGetAsset<RegisteredCamera>(name, camera)) {
      Dbg::LogError("IngameScreenshotTool: No Camera with the Name " + name + " found.");
      continue;
    }
    // Compares the objects, not their names, since several cameras may share a name. An extra that
    // resolves to a camera already listed is dropped.
    const bool listed =
        std::any_of(screenshotCameras.begin(), screenshotCameras.end(),
                    [&](const engine::Ref<RegisteredCamera>& c) { return c.Get() == camera.Get(); });
    if (!listed) screenshotCameras.push_back(camera);
  }

  baseconfig = Device{.deviceName = "default",
                      .resolution = data->resolutionSettings,
                      .dpi = static_cast<int>(engine::Screen::dpi()),
                      .qualityLevel = data->qualitySettings.qualityLevel,
                      .screenSize = static_cast<float>(DeviceScreenUtility::GetDeviceScreenDiagonal())};
  return true;
}

engine::Routine IngameScreenshotTaker::TakeScreenshot(bool displayUI) {
  captureUI = displayUI;
  // Size and time are taken once, before any profile is emulated. All pictures of a run therefore
  // have the same size, and a run that passes a minute boundary still writes into one folder.
  const SettingsData::DeviceScreenSettings screen = data->GetDeviceScreenSettings();
  const int w = screen.width, h = screen.height;
  currentTime = engine::Clock::NowLocal();
  const int rideNumber = GameConfig::GetRideNumber();
  const bool inRide4 = rideNumber == 4;

  for (const Device& device : devices) {
    // Tested before the emulation, so a refused profile leaves the settings untouched.
    if (!IsSafeDeviceName(device.deviceName)) {
      Dbg::LogError("IngameScreenshotTool: The device name '" + device.deviceName +
                    "' is empty or leaves the screenshot folder. Profile skipped.");
      continue;
    }
    EmulateDeviceProperties(device, screen);
    // One frame passes under the new settings before the first camera is switched.
    auto emulated = engine::WaitEndOfFrame();
    co_await emulated;

    for (std::size_t i = 0; i < screenshotCameras.size(); ++i) {
      engine::Ref<RegisteredCamera> camera = screenshotCameras[i];
      // A camera lost during earlier waits is passed over but keeps its index: if the second of
      // three is gone, the files are Shot0 and Shot2.
      if (!camera) continue;
      SetMainCamera(camera.Get());
      auto switched = engine::WaitEndOfFrame();
      co_await switched;
      if (!camera) continue;
      // The switch deactivates the first camera registered under the previous main camera's
      // name: with every screenshot camera named alike, that may be this one.
      if (!camera->node().activeSelf()) camera->node().SetActive(true);

      if (engine::Camera* own = camera->Camera()) own->SetEnabled(false);
      // Target and picture share one size, so the read below covers the whole texture.
      auto target = std::make_shared<engine::RenderTexture>(w, h, 24);
      engine::Texture2D picture(w, h, engine::TextureFormat::RGB24, false);
      auto rendering = RenderCameras(*camera, target, inRide4);
      co_await rendering;
      // Drawn after the scene cameras, so that the interface lies on top of their picture.
      if (captureUI && uiCamera) RenderUI(target);

      // ReadPixels copies from the active render texture. The target has to be active before the
      // read and is released after it, so later drawing doesn't land in it.
      engine::RenderTexture::SetActive(target);
      picture.ReadPixels(engine::Rect{0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)}, 0, 0);
      // The camera may have gone while its pictures were rendering; the texture is still read, and
      // only the detaching is skipped.
      if (camera) {
        if (engine::Camera* own = camera->Camera()) own->targetTexture = nullptr;
      }
      engine::RenderTexture::SetActive(nullptr);
      const std::vector<std::uint8_t> png = engine::ImageConversion::EncodeToPNG(picture);
      // An encoding that yields no bytes writes no file and the loop goes on. The name carries the
      // level from ProfileQuality, the one that was applied, not the raw value of the profile.
      if (!png.empty())
        WriteScreenshot(ScreenshotPath(currentTime, rideNumber, device.deviceName, static_cast<int>(i), w, h,
                                       ProfileQuality(device)),
                        png);
      auto written = engine::WaitEndOfFrame();
      co_await written;
    }
    auto next = engine::WaitEndOfFrame();
    co_await next;
  }

  // RenderCameras activates the copy in this ride, so its camera is switched off once all profiles
  // are done.
  if (inRide4) {
    engine::Ref<RegisteredCamera> copy;
    if (GameManager::TryGetAsset<RegisteredCamera>(PLAYER_CAMERA_COPY_NAME, copy) && copy->Camera())
      copy->Camera()->SetEnabled(false);
  }
  if (CameraManager* manager = cameraManager.Get()) manager->SetMainCamera(PLAYER_CAMERA_NAME, true);
  engine::Time::SetTimeScale(1.0f);
  if (playerCamera) SetMainCamera(playerCamera.Get());
}

// The camera reference is used only before the first wait; after that the routine touches just the
// Refs collected from it. The target is passed by value, which keeps the texture alive across the
// waits.
engine::Routine IngameScreenshotTaker::RenderCameras(RegisteredCamera& camera,
                                                     std::shared_ptr<engine::RenderTexture> target,
                                                     bool inRide4) {
  std::vector<engine::Camera*> found;
  engine::Ref<RegisteredCamera> copy;
  // For the player camera in ride 4 the cameras come from the copy's node, inactive ones included,
  // plus the player camera's own. Otherwise, also when no copy is registered, only the active
  // cameras below the node are taken.
  if (inRide4 && camera.node().name() == PLAYER_CAMERA_NAME &&
      GameManager::TryGetAsset<RegisteredCamera>(PLAYER_CAMERA_COPY_NAME, copy)) {
    copy->Activate();
    copy->node().GetComponentsInChildren<engine::Camera>(found, true);
    // Placed first because the sort is stable: at equal depth the player's own camera renders
    // before those of the copy.
    if (engine::Camera* own = camera.Camera()) found.insert(found.begin(), own);
  } else {
    camera.node().GetComponentsInChildren<engine::Camera>(found, false);
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const engine::Camera* a, const engine::Camera* b) { return a->depth < b->depth; });
  // The loop waits a frame per camera, and a raw pointer could dangle by then; a Ref can be
  // tested.
  std::vector<engine::Ref<engine::Camera>> cameras(found.begin(), found.end());

  for (const engine::Ref<engine::Camera>& each : cameras) {
    if (!each) continue;
    // An inactive node is switched on just for its own render and then put back, so the next
    // camera finds the scene as it was.
    const bool wasActive = each->node().activeSelf();
    each->node().SetActive(true);
    each->targetTexture = target;
    // With the camera disabled, the explicit Render below is what draws it, which keeps the depth
    // order.
    each->SetEnabled(false);
    auto frame = engine::WaitEndOfFrame();
    co_await frame;
    if (!each) continue;
    each->Render();
    each->targetTexture = nullptr;
    each->node().SetActive(wasActive);
  }
}

void IngameScreenshotTaker::RenderUI(const std::shared_ptr<engine::RenderTexture>& target) {
  engine::Camera* camera = uiCamera->Camera();
  if (!camera) return;
  // Plain pointers are enough here, as nothing in this method waits for another frame.
  const std::vector<engine::Canvas*> canvases = engine::SceneManager::FindObjectsOfType<engine::Canvas>();
  for (engine::Canvas* canvas : canvases) {
    // Overlay canvases go straight to the screen and not into a camera's texture, so they are tied
    // to the interface camera for this one render.
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
  }
  camera->targetTexture = target;
  camera->Render();
  camera->targetTexture = nullptr;
  for (engine::Canvas* canvas : canvases) canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
}

void IngameScreenshotTaker::EmulateDeviceProperties(
    const Device& device, const SettingsData::DeviceScreenSettings& deviceScreenSettings) {
  data->resolutionSettings = device.resolution;
  const QualityLevelSettings quality = ProfileQuality(device);
  // The two differ only if ProfileQuality had to move the value, for example from -1 to 0.
  if (quality != device.qualityLevel) {
    Dbg::LogError(fmt::format("IngameScreenshotTool: The quality level {} of {} is not a level; {} is used.",
                              static_cast<int>(device.qualityLevel), device.deviceName,
                              Tarnwick::Persistence::ToString(quality)));
  }
  data->qualitySettings.qualityLevel = quality;
  if (device.screenSize != 0.0f) {
    ApplyFontScale(device.screenSize);
  } else {
    ApplyFontScale(device.dpi, deviceScreenSettings);
  }
  if (settingsSerivce && settingsSerivce->deviceCapabilities) {
    // Comes after both settings fields have been filled. Without device capabilities the values
    // are stored but not applied.
    data->ApplyQualitySettings(*settingsSerivce->deviceCapabilities);
    data->ApplyResolutionSettings(*settingsSerivce->deviceCapabilities, deviceScreenSettings.width,
                                  deviceScreenSettings.height);
  }
}

void IngameScreenshotTaker::ApplyFontScale(float screenSize) {
  // Halves round to the even number by default: 5.5 and 6.5 both give 6, which asks for index 8 if
  // the table reaches that far.
  data->ApplyFontSizeSettings(FontScaleIdxOfDiagonal(static_cast<int>(std::nearbyint(screenSize))));
  data->OnApplyGameplaySettings.Invoke();
}

void IngameScreenshotTaker::ApplyFontScale(int dpi,
                                           const SettingsData::DeviceScreenSettings& deviceScreenSettings) {
  data->ApplyFontSizeSettings(FontScaleIdxOfDiagonal(
      GetDeviceScreenDiagonal(dpi, deviceScreenSettings.width, deviceScreenSettings.height)));
  data->OnApplyGameplaySettings.Invoke();
}

// For 1920 x 1080 at 400 dpi the sides are 4.8 and 2.7 inches, the diagonal about 5.51, and the
// result 6.
int IngameScreenshotTaker::GetDeviceScreenDiagonal(int dpi, int width, int height) {
  const float density = dpi > 0 ? static_cast<float>(dpi) : DeviceScreenUtility::defaultDPI;
  return static_cast<int>(
      std::nearbyint(std::hypot(static_cast<float>(width) / density, static_cast<float>(height) / density)));
}

int IngameScreenshotTaker::FontScaleIdxOfDiagonal(int diagonal) {
  // Taken from the table's size, so the limit follows when entries are added. Diagonals of -2 or
  // less end at index 0.
  constexpr int last = static_cast<int>(Tarnwick::Persistence::SettingsDataFont::FONT_SCALE_MAP.size()) - 1;
  return std::clamp(diagonal + 2, 0, last);
}

engine::Path IngameScreenshotTaker::ScreenshotPath(const engine::DateTime& time, int rideNumber,
                                                   const std::string& deviceName, int index, int width,
                                                   int height, QualityLevelSettings quality) {
  // 7 March 2024, 09:05 gives 240307_0905. The name stops at minutes, so two runs begun within the
  // same minute share a folder and can produce equal paths.
  const std::string run = fmt::format("{:02}{:02}{:02}_{:02}{:02}", time.year % 100, time.month, time.day,
                                      time.hour, time.minute);
  const std::string file =
      fmt::format("Shot{}_{}x{}_{}.png", index, width, height, Tarnwick::Persistence::ToString(quality));
  return engine::Application::persistentDataPath() / "Screenshots" / run /
         ("Ride" + std::to_string(rideNumber)) / deviceName / file;
}

// Used for both the settings and the file name, so the two agree even when the profile holds a
// number outside the enum.
IngameScreenshotTaker::QualityLevelSettings IngameScreenshotTaker::ProfileQuality(const Device& device) {
  return static_cast<QualityLevelSettings>(
      std::clamp(static_cast<int>(device.qualityLevel), 0, static_cast<int>(QualityLevelSettings::MAX)));
}

// True means the name can serve as a single folder: "Phone 6.1" passes, while "a/b" and "v1..2"
// are refused.
bool IngameScreenshotTaker::IsSafeDeviceName(const std::string& deviceName) {
  return !deviceName.empty() && deviceName.find_first_of("/\\") == std::string::npos &&
         deviceName.find("..") == std::string::npos;
}

bool IngameScreenshotTaker::WriteScreenshot(const engine::Path& path, const std::vector<std::uint8_t>& png) {
  engine::FileSystem& files = engine::Application::fileSystem();
  // Root, run, ride and device folder, in that order.
  const engine::Path device = path.parent_path();
  const std::array<engine::Path, 4> levels{device.parent_path().parent_path().parent_path(),
                                           device.parent_path().parent_path(), device.parent_path(), device};
  // Parents come first, and the first folder that fails ends the attempt before any file is
  // written.
  for (const engine::Path& level : levels) {
    if (engine::FileStatus created = files.CreateDirectories(level); !created) {
      Dbg::LogError("IngameScreenshotTool: Could not write " + path.string() + ": " + created.error);
      return false;
    }
  }
  // The length is given explicitly because PNG data contains zero bytes. The view borrows from
  // png, which outlives the write.
  const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
  if (engine::FileStatus written = files.WriteAtomic(path, bytes); !written) {
    Dbg::LogError("IngameScreenshotTool: Could not write " + path.string() + ": " + written.error);
    return false;
  }
  return true;
}

// Without a camera manager the switch is silently left out, and the cameras are still rendered.
void IngameScreenshotTaker::SetMainCamera(RegisteredCamera* camera) {
  if (CameraManager* manager = cameraManager.Get()) manager->SetMainCamera(camera, true);
}

}  // namespace Roadmoor
