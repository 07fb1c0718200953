/*
 * Drives the screenshot tool over a substitute disk, a stopped clock and a device screen of chosen
 * size, then decodes the pictures it wrote and checks their folder, name, size and colour. The
 * cameras clear to one solid colour, so a pixel tells which camera drew a picture. The fixture
 * must configure the application before it starts the settings service, which takes its screen
 * size from there. A run begins with the button press and is stepped until the time scale is no
 * longer zero. Some tests skip the run and call the tool's preparation or device emulation
 * directly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Clock.h"
#include "engine/app/testing/CrashingFileSystem.h"
#include "engine/core/Time.h"
#include "engine/render/ImageConversion.h"
#include "engine/ui/Canvas.h"
#include "flow/GameConfig.h"
#include "framework/persistence/EachKeyOneFilePersister.h"
#include "framework/settings/SettingsService.h"
#include "platform/IngameScreenshotTaker.h"
#include "presentation/quality/ViewDistanceQuality.h"
#include "tests/presentation/cameras/CameraTestSupport.h"

namespace Roadmoor::testing {
namespace {

using ShotQuality = Tarnwick::Persistence::SettingsDataQuality::QualityLevelSettings;
using ShotDevice = IngameScreenshotTaker::Device;

// Makes its ride current while it lives.
class ScreenshotGameConfig : public GameConfig {
 public:
  explicit ScreenshotGameConfig(int rideNumber) {
    // Ride numbers count from 1 and the stored index from 0, so ride 2 is stored as 1.
    currentRideIndex = rideNumber - 1;
    OnEnable();
  }
};

// The instant whose local reading is the given minute.
engine::SystemTime ScreenshotLocalInstant(int year, unsigned month, unsigned day, int hour, int minute) {
  using namespace std::chrono;
  // Reads the wanted local time as if it were UTC, then subtracts the local offset at that
  // instant. With an offset of two hours, 14:07 becomes 12:07 UTC, which reads as 14:07 locally.
  // This keeps the dated folder name the same in whatever time zone the tests run.
  const sys_seconds utc = sys_days{std::chrono::year{year} / month / day} + hours{hour} + minutes{minute};
  return utc - engine::Clock::ToLocal(utc).utcOffset;
}

// A ride with the camera manager, the settings service started on a device screen of the
// given size (its entry is that size), ride 2, and a stopped clock at 5 March 2024 14:07.
class ScreenshotRide : public CameraRide {
 protected:
  ScreenshotRide() {
    UseScreen(64, 48);
    player = &Camera("Player Camera");
  }
  // The application was given a pointer to the disk, which is a member and dies right after this
  // body. Configuring it again without that file system makes it let go in time.
  ~ScreenshotRide() override {
    std::string error;
    (void)engine::Application::Configure(
        {.commandLine = {"roadmoor", "--data-dir", std::filesystem::temp_directory_path().string()}}, error);
  }

  // A fatal assertion needs a function that returns void, so it can stand here but not in the
  // constructor. The constructor calls this first, and a test may call it again for another screen
  // size.
  void UseScreen(int width, int height) {
    std::string error;
    ASSERT_TRUE(engine::Application::Configure(
        {.commandLine = {"roadmoor", "--data-dir", "/data"},
         .fileSystem = &disk,
         .device = {.screenWidth = width, .screenHeight = height, .screenDpi = 264.0f}},
        error))
        << error;
    // On a second call the old service leaves the locator and its node is destroyed, so that only
    // the service started on the new screen is found.
    if (settings) {
      locator->Deregister(*settings);
      engine::Object::Destroy(&settings->node());
    }
    engine::Node& node = w.CreateNode("Settings");
    // The node stays inactive while the service is linked to its persister, so it does not come
    // alive without one.
    node.SetActive(false);
    auto& persister = node.AddComponent<Tarnwick::Persistence::EachKeyOneFilePersister>();
    settings = &node.AddComponent<Tarnwick::Persistence::SettingsService>();
    settings->stdPersister = engine::Ref<Tarnwick::Persistence::EachKeyOneFilePersister>(&persister);
    node.SetActive(true);
    settings->InitService();
    locator->Register(*settings);
    w.log().Clear();
  }

  // A registered camera that fills what it renders into with `colour`.
  RegisteredCamera& ColouredCamera(const std::string& name, engine::Color colour) {
    RegisteredCamera& camera = Camera(name);
    camera.Camera()->clearFlags = engine::CameraClearFlags::SolidColor;
    camera.Camera()->backgroundColor = colour;
    return camera;
  }

  IngameScreenshotTaker& Tool(std::vector<ShotDevice> devices) {
    auto& tool = w.CreateWith<IngameScreenshotTaker>("Screenshot Tool");
    tool.devices = std::move(devices);
    return tool;
  }

  // Presses the button and steps until the time scale is given back; the time scale of
  // every frame in between goes into `frozen`.
  void Run(IngameScreenshotTaker& tool, bool displayUI = false) {
    tool.OnScreenshotButtonPress(displayUI);
    // The press itself sets the time scale to zero, so a refused press skips the loop altogether.
    // The limit of 200 steps keeps a run that never ends from hanging the test.
    for (int i = 0; i < 200 && engine::Time::timeScale() == 0.0f; ++i) {
      frozenFrames += 1;
      w.Step();
    }
  }

  std::vector<std::string> Files(const std::string& device) { return disk.List(RunFolder() + device); }
  // The date and time are those of the stopped clock, 5 March 2024 at 14:07, and the ride is the
  // fixture's own. A test in another ride has to build its path itself.
  static std::string RunFolder() { return "/data/Screenshots/240305_1407/Ride2/"; }

  // The picture's size and the colour of its first and last pixel.
  struct Picture {
    int width = 0, height = 0;
    engine::Color first{0.0f}, last{0.0f};
  };
  Picture Decode(const std::string& path) {
    std::string error;
    const std::optional<std::string> bytes = disk.ReadAll(path, error);
    EXPECT_TRUE(bytes) << error;
    // A missing file has already failed the expectation above; the empty picture of 0 by 0 lets
    // the test go on to its other checks.
    if (!bytes) return {};
    engine::Texture2D texture;
    EXPECT_TRUE(engine::ImageConversion::LoadImage(
        texture, std::vector<std::uint8_t>(bytes->begin(), bytes->end()), error))
        << error;
    // Opposite corners, so a picture that was filled only in part can show up in one of them.
    return {texture.width, texture.height, texture.GetPixel(0, 0),
            texture.GetPixel(texture.width - 1, texture.height - 1)};
  }

  engine::testing::CrashingFileSystem disk;
  Tarnwick::Persistence::SettingsService* settings = nullptr;
  RegisteredCamera* player = nullptr;
  std::shared_ptr<ScreenshotGameConfig> ride = std::make_shared<ScreenshotGameConfig>(2);
  engine::FixedClock clock{ScreenshotLocalInstant(2024, 3, 5, 14, 7)};
  int frozenFrames = 0;
};

void ExpectScreenshotColour(const engine::Color& actual, const engine::Color& expected) {
  // Half a step of an 8-bit channel is allowed for rounding. Alpha has no such margin: it must be
  // exactly 1, even where the camera's background has an alpha of 0.3 or 0.
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(actual[c], expected[c], 0.5f / 255.0f) << "channel " << c;
  EXPECT_EQ(actual.a, 1.0f);
}

TEST_F(ScreenshotRide, EveryProfileWritesOnePicturePerCameraInTheColoursOfThatCamera) {
  const std::vector<engine::Color> colours{
      {1.0f, 0.0f, 0.0f, 0.3f}, {0.0f, 0.6f, 0.2f, 0.0f}, {0.2f, 0.4f, 1.0f, 1.0f}};
  // All three cameras share one name, and their pictures are told apart by the number in Shot0,
  // Shot1 and Shot2.
  for (const engine::Color& colour : colours) ColouredCamera("ScreenshotCamera", colour);
  cameras->SetMainCamera("ScreenshotCamera", true);
  IngameScreenshotTaker& tool =
      Tool({{.deviceName = "phone", .qualityLevel = ShotQuality::LOW, .screenSize = 5.6f},
            {.deviceName = "tablet", .qualityLevel = ShotQuality::HIGH, .screenSize = 12.9f}});
  // Starts at half speed with a screenshot camera as the main one, to show that a finished run
  // does not return to either: it ends at time scale 1 with the player camera.
  engine::Time::SetTimeScale(0.5f);
  Run(tool);

  // Two profiles with three cameras make six pictures, so the run takes more frames than it writes
  // files.
  EXPECT_GT(frozenFrames, 6) << "one step per frame, time frozen throughout";
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(cameras->RegisteredMainCamera(), player);
  EXPECT_EQ(Files("phone"),
            (std::vector<std::string>{"Shot0_64x48_LOW.png", "Shot1_64x48_LOW.png", "Shot2_64x48_LOW.png"}));
  EXPECT_EQ(Files("tablet"), (std::vector<std::string>{"Shot0_64x48_HIGH.png", "Shot1_64x48_HIGH.png",
                                                       "Shot2_64x48_HIGH.png"}));
  for (const std::string file :
       {"phone/Shot0_64x48_LOW.png", "phone/Shot1_64x48_LOW.png", "phone/Shot2_64x48_LOW.png",
        "tablet/Shot0_64x48_HIGH.png", "tablet/Shot1_64x48_HIGH.png", "tablet/Shot2_64x48_HIGH.png"}) {
    SCOPED_TRACE(file);
    const Picture picture = Decode(RunFolder() + file);
    EXPECT_EQ(picture.width, 64);
    EXPECT_EQ(picture.height, 48);
    // The digit after the word Shot is the camera's number. In phone/Shot1_64x48_LOW.png the word
    // starts at position 6, position 10 holds 1, and so the second colour is expected.
    const engine::Color& colour = colours[static_cast<std::size_t>(file[file.find("Shot") + 4] - '0')];
    ExpectScreenshotColour(picture.first, colour);
    ExpectScreenshotColour(picture.last, colour);
  }
  // The tablet comes last with 12.9 inches; plus two that is beyond the table, so its last entry,
  // 10, is used.
  EXPECT_EQ(settings->Settings()->fontSettings.FontScaleAdjustment(),
            Tarnwick::Persistence::SettingsDataFont::FONT_SCALE_MAP[10])
      << "the last profile's font scale stays";
  // The tool must leave no render target active, or later drawing would go into its texture.
  EXPECT_EQ(engine::RenderTexture::active(), nullptr);
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(ScreenshotRide, TheExampleProfileLandsInItsDatedRideAndDeviceFolder) {
  // Replaces the small screen of the fixture; both the file name and the picture take their size
  // from it.
  UseScreen(2048, 1536);
  ColouredCamera("ScreenshotCamera", {0.5f, 0.5f, 0.5f, 1.0f});
  Run(Tool({{.deviceName = "tablet", .qualityLevel = ShotQuality::HIGH, .screenSize = 9.7f}}));
  const Picture picture = Decode("/data/Screenshots/240305_1407/Ride2/tablet/Shot0_2048x1536_HIGH.png");
  EXPECT_EQ(picture.width, 2048);
  EXPECT_EQ(picture.height, 1536);
}

TEST_F(ScreenshotRide, AnExtraCameraAlsoNamedScreenshotCameraIsCapturedOnce) {
  RegisteredCamera& shot = ColouredCamera("ScreenshotCamera", {1, 1, 0, 1});
  // The view distance component shares a node with the tool, and Init hands it the cameras it has
  // collected.
  auto& distance = w.CreateWith<ViewDistanceQuality>("Screenshot Tool");
  IngameScreenshotTaker& tool = distance.node().AddComponent<IngameScreenshotTaker>();
  // The first name is also found by the regular search and must be merged into one entry; the
  // second matches no camera and costs one error.
  tool.extraCameras = {"ScreenshotCamera", "Nowhere"};
  ASSERT_TRUE(tool.Init());
  ASSERT_EQ(tool.screenshotCameras.size(), 1u);
  EXPECT_EQ(tool.screenshotCameras[0].Get(), &shot);
  ASSERT_EQ(distance.cameraReferences.size(), 1u) << "the screenshot cameras follow the view distance";
  EXPECT_EQ(distance.cameraReferences[0].Get(), shot.Camera());
  EXPECT_EQ(Errors(),
            (std::vector<std::string>{"IngameScreenshotTool: No Camera with the Name Nowhere found."}));
  EXPECT_EQ(tool.baseconfig.deviceName, "default");

  // Init runs a second time on the same tool. Its list must be built afresh, since the camera
  // found the first time would otherwise still be in it.
  tool.captureOnlyExtraCameras = true;
  tool.extraCameras = {};
  w.log().Clear();
  ASSERT_TRUE(tool.Init());
  EXPECT_TRUE(tool.screenshotCameras.empty());
  EXPECT_TRUE(Errors().empty()) << "only extras wanted: no complaint about screenshot cameras";
}

TEST_F(ScreenshotRide, WithoutSettingsNothingIsWrittenAndTimeRunsAsBefore) {
  ColouredCamera("ScreenshotCamera", {1, 1, 0, 1});
  // The tool looks the service up in the locator, so taking it out is enough. The press has to
  // give up before it stops time or creates a folder.
  locator->Deregister(*settings);
  IngameScreenshotTaker& tool = Tool({{.deviceName = "phone"}});
  engine::Time::SetTimeScale(0.5f);
  tool.OnScreenshotButtonPress(false);
  // Gives a run that was started after all ten frames in which to write something.
  w.Step(10);
  EXPECT_EQ(Errors(),
            (std::vector<std::string>{"IngameScreenshotTool: No Settingsservice found. Abort Action."}));
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);
  EXPECT_FALSE(disk.Exists("/data/Screenshots"));
}

TEST_F(ScreenshotRide, AWriteTheDiskRefusesIsReportedAndTheOthersAreWritten) {
  ColouredCamera("ScreenshotCamera", {1, 0, 0, 1});
  ColouredCamera("ScreenshotCamera", {0, 1, 0, 1});
  // The writes go phone Shot0, phone Shot1, tablet Shot0, tablet Shot1, so the second one is the
  // phone's Shot1. Its failure must not stop the two that follow.
  disk.Inject({.nth = 2, .step = engine::testing::FileStep::Write, .reason = "Read-only file system"});
  Run(Tool({{.deviceName = "phone", .qualityLevel = ShotQuality::LOW},
            {.deviceName = "tablet", .qualityLevel = ShotQuality::LOW}}));
  const std::vector<std::string> errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  // Searching backwards from position 0 can only match at the start, so this checks the beginning
  // of the message. The end is checked apart, which leaves the text between them open.
  EXPECT_EQ(errors[0].rfind(
                "IngameScreenshotTool: Could not write " + RunFolder() + "phone/Shot1_64x48_LOW.png: ", 0),
            0u)
      << errors[0];
  EXPECT_TRUE(errors[0].ends_with("Read-only file system")) << errors[0];
  EXPECT_EQ(Files("phone"), (std::vector<std::string>{"Shot0_64x48_LOW.png"}));
  EXPECT_EQ(Files("tablet"), (std::vector<std::string>{"Shot0_64x48_LOW.png", "Shot1_64x48_LOW.png"}));
}

TEST_F(ScreenshotRide, UnsafeDeviceNamesAreRefusedAndQualitiesOutsideTheLevelsClamped) {
  ColouredCamera("ScreenshotCamera", {1, 0, 0, 1});
  // The first four names are empty or contain a path separator, and each loses its whole profile
  // with one error. The fifth profile keeps its name and only has its level replaced.
  Run(Tool({{.deviceName = ""},
            {.deviceName = "../escape"},
            {.deviceName = "a\\b"},
            {.deviceName = "a/b"},
            {.deviceName = "odd", .qualityLevel = static_cast<ShotQuality>(42)}}));
  const std::vector<std::string> errors = Errors();
  ASSERT_EQ(errors.size(), 5u);
  for (int i = 0; i < 4; ++i) EXPECT_NE(errors[i].find("Profile skipped."), std::string::npos) << errors[i];
  EXPECT_EQ(errors[4], "IngameScreenshotTool: The quality level 42 of odd is not a level; MAX is used.");
  // The refused profiles must not leave even an empty folder behind.
  EXPECT_EQ(disk.List(RunFolder()), (std::vector<std::string>{"odd"}));
  EXPECT_EQ(Files("odd"), (std::vector<std::string>{"Shot0_64x48_MAX.png"}));
}

TEST_F(ScreenshotRide, TheFontScaleFollowsTheDiagonalPlusTwoWithinTheTable) {
  IngameScreenshotTaker& tool = Tool({});
  // Called by hand, because no button press starts a run in this test.
  ASSERT_TRUE(tool.Init());
  struct Case {
    const char* name;
    float screenSize;
    int dpi, width, height;
    int fontScaleIdx;
  };
  // The index is the diagonal plus two, rounded: 5.6 gives 7.6 and so 8, and 12.9 gives 14.9, held
  // at 10. Without a screen size the diagonal is worked out: 1920 by 1080 is about 2203 pixels, at
  // 400 dpi 5.5 inches, which gives 8. For 320 by 240 it is 400 pixels, at 96 dpi about 4.17
  // inches, which gives 6.
  for (const Case& c :
       {Case{"5.6 inches", 5.6f, 0, 0, 0, 8}, Case{"12.9 inches: clamped", 12.9f, 0, 0, 0, 10},
        Case{"400 dpi at 1920 x 1080: 5.5 inches", 0.0f, 400, 1920, 1080, 8},
        Case{"no density: 96 dpi, 320 x 240 is 4.2 inches", 0.0f, 0, 320, 240, 6}}) {
    SCOPED_TRACE(c.name);
    Tarnwick::Persistence::SettingsData::DeviceScreenSettings screen;
    screen.width = c.width;
    screen.height = c.height;
    // Stays at -1 if the event is never raised, so that case cannot pass for a scale.
    float raised = -1.0f;
    auto& font = settings->Settings()->OnApplyFontSettings;
    const auto listener =
        engine::Delegate<void(float)>::Keyed(&raised, [&raised](float scale) { raised = scale; });
    font.AddListener(listener);
    tool.EmulateDeviceProperties({.deviceName = "x", .dpi = c.dpi, .screenSize = c.screenSize}, screen);
    // The listener writes to a local variable of this pass, so it must leave the event before the
    // pass ends.
    font.RemoveListener(listener);
    EXPECT_EQ(
        raised,
        Tarnwick::Persistence::SettingsDataFont::FONT_SCALE_MAP[static_cast<std::size_t>(c.fontScaleIdx)]);
  }
  EXPECT_EQ(IngameScreenshotTaker::GetDeviceScreenDiagonal(0, 0, 0), 0);
}

TEST_F(ScreenshotRide, TheInterfacePassDrawsTheInterfaceCameraLastAndPutsTheCanvasesBack) {
  ColouredCamera("ScreenshotCamera", {1, 0, 0, 1});
  // Clears to solid blue and so covers whatever was drawn before it. Blue in the picture means
  // that this camera was drawn last, red that it was left out.
  RegisteredCamera& ui = ColouredCamera("uiCamera", {0, 0, 1, 1});
  auto& canvas = w.CreateWith<engine::Canvas>("HUD");
  for (const bool displayUI : {false, true}) {
    SCOPED_TRACE(displayUI ? "with the interface" : "without");
    IngameScreenshotTaker& tool =
        Tool({{.deviceName = displayUI ? "ui" : "plain", .qualityLevel = ShotQuality::LOW}});
    Run(tool, displayUI);
    const Picture picture = Decode(RunFolder() + (displayUI ? "ui" : "plain") + "/Shot0_64x48_LOW.png");
    ExpectScreenshotColour(picture.first, displayUI ? engine::Color{0, 0, 1, 1} : engine::Color{1, 0, 0, 1});
    // The canvas returns to overlay mode after either run. Its world camera does not go back: it
    // is still the interface camera at the end.
    EXPECT_EQ(canvas.renderMode, engine::RenderMode::ScreenSpaceOverlay);
  }
  EXPECT_EQ(canvas.worldCamera.Get(), ui.Camera());
}

TEST_F(ScreenshotRide, InRideFourThePlayerCameraIsCapturedThroughItsCopy) {
  player->Camera()->clearFlags = engine::CameraClearFlags::SolidColor;
  player->Camera()->backgroundColor = {1, 0, 0, 1};
  engine::Node& copyNode = w.CreateNode("Player Camera copy");
  copyNode.AddComponent<engine::Camera>().clearFlags = engine::CameraClearFlags::Depth;
  engine::Node& overlay = w.CreateNode("Overlay", &copyNode);
  auto& overlayCamera = overlay.AddComponent<engine::Camera>();
  overlayCamera.clearFlags = engine::CameraClearFlags::SolidColor;
  overlayCamera.backgroundColor = {0, 1, 0, 1};
  overlayCamera.depth = 1;
  RegisteredCamera& copy = copyNode.AddComponent<RegisteredCamera>();
  // Inactive before the run, so the tool itself has to bring the child's camera into the picture.
  // The copy clears only depth and the child draws after it, so green shows that copy and child
  // were both used.
  overlay.SetActive(false);
  struct Case {
    int ride;
    engine::Color expected;
  };
  for (const Case& c : {Case{2, {1, 0, 0, 1}}, Case{4, {0, 1, 0, 1}}}) {
    SCOPED_TRACE(c.ride);
    // Creating this config makes its ride the current one for the pass, in place of the fixture's
    // ride 2. The tool chooses between the camera and its copy by that ride, and the folder
    // carries its number.
    auto current = std::make_shared<ScreenshotGameConfig>(c.ride);
    IngameScreenshotTaker& tool = Tool({{.deviceName = "phone", .qualityLevel = ShotQuality::LOW}});
    tool.captureOnlyExtraCameras = true;
    tool.extraCameras = {"Player Camera"};
    Run(tool);
    const Picture picture =
        Decode("/data/Screenshots/240305_1407/Ride" + std::to_string(c.ride) + "/phone/Shot0_64x48_LOW.png");
    ExpectScreenshotColour(picture.first, c.expected);
  }
  EXPECT_FALSE(copy.Camera()->enabled()) << "the copy's camera is off after the run";
}

}  // namespace
}  // namespace Roadmoor::testing
