// The VR start-up against the headset stand-in: the device says whether a headset is there
// and whether XR already runs, the command line whether VR is wanted.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/testing/CrashingFileSystem.h"
#include "engine/data/Content.h"
#include "engine/data/Reflection.h"
#include "engine/data/SceneManager.h"
#include "engine/input/InputTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/UITypes.h"
#include "engine/xr/XRManagement.h"
#include "engine/xr/XRTypes.h"
#include "framework/FrameworkTypes.h"
#include "vr/CommandLine.h"
#include "vr/OXR.h"
#include "vr/OXRBehaviour.h"
#include "vr/OXR_Init.h"
#include "vr/OXR_Rig.h"
#include "vr/RuntimeConfig.h"
#include "vr/VRTypes.h"

namespace Roadmoor::VR {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The two settings texts differ only in the last flag, which follows whether XR already runs. They
// are compared as whole messages, so the line break and the double spaces have to match exactly.
const std::string SETTINGS_OFF =
    "XR settings: \nXR automaticLoading: False  XR automaticRunning: False  XR initializationComplete: False";
const std::string SETTINGS_ON =
    "XR settings: \nXR automaticLoading: False  XR automaticRunning: False  XR initializationComplete: True";

struct Device {
  bool headsetPresent = true;
  bool xrRunningAtStart = false;
};

// A process that starts: its command line and device, a world with the start-up scene's
// pieces made in code, and a build list whose index 1 is the scene "Next".
class Startup {
 public:
  // Content is created in the body, after Configure, because it is loaded under the configured
  // application. The directory selects the build list: "startup" has a scene at index 1, and
  // "startup-alone" is the one for which a start reports an error about that index.
  explicit Startup(std::vector<std::string> args, Device device = {}, const char* contentDir = "startup") {
    Configure(std::move(args), device);
    content_ = std::make_unique<engine::Content>(world.world(),
                                                 std::string(ROADMOOR_TEST_DATA_DIR) + "/" + contentDir);
  }

  // The VR flag, the rig and the published asset as a fresh process has them, on the device.
  static void Configure(std::vector<std::string> args, Device device) {
    // Static because the configuration keeps a plain pointer to it, which has to stay valid after
    // this function returns.
    static engine::testing::CrashingFileSystem disk;
    // Added at the end, so the arguments of a case keep their positions, the program path at index
    // 0 included.
    args.insert(args.end(), {"--data-dir", "/data"});
    engine::ApplicationConfig config{.commandLine = std::move(args), .fileSystem = &disk};
    config.device.headsetPresent = device.headsetPresent;
    config.device.xrRunningAtStart = device.xrRunningAtStart;
    std::string error;
    // A fatal assertion returns from the function, which GoogleTest allows only where the return
    // type is void; a constructor could not hold it. On failure the resets below are skipped.
    ASSERT_TRUE(engine::Application::Configure(std::move(config), error)) << error;
    // Has to follow Configure, since it takes the XR state from the device configured there. The
    // three statics after it would otherwise carry over from an earlier start in the same test
    // process.
    engine::xr::XRManagement::ResetToDevice();
    OXR::enabled = false;
    OXR_Rig::staticRig = nullptr;
    Cindervale::RuntimeConfig::staticInstance = nullptr;
  }

  OXR_Init& Make(bool withConfig = true, bool withRig = true) {
    auto& rigRoot = world.CreateNode("VR");
    // The VR flag is still off at this point, so the rig's node switches itself off on creation.
    // It comes back on when the start-up initialises the rig.
    rig = &world.CreateNode("OXR_Rig", &rigRoot).AddComponent<OXR_Rig>();
    rig->isStaticRig = true;
    config = std::make_shared<Cindervale::RuntimeConfig>();
    // As a scene file makes it: fields set before it wakes.
    auto& node = world.CreateNode("OXR_Init");
    // A component added to an active node wakes at once, before its fields are set. Keeping the
    // node off until both references are filled, or left out on purpose, makes it wake with its
    // final values.
    node.SetActive(false);
    auto& init = node.AddComponent<OXR_Init>();
    if (withConfig) init.runtimeConfig = config;
    if (withRig) init.oxrRig = rig;
    node.SetActive(true);
    return init;
  }

  // Info lines in order.
  [[nodiscard]] std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    // Other levels are left out, so errors can be counted separately from the exact list of Info
    // lines. The const_cast is there because this method is const and the log is reached through
    // the world member.
    for (const auto& entry : const_cast<Startup*>(this)->world.log().entries)
      if (entry.level == engine::LogLevel::Info) lines.push_back(entry.message);
    return lines;
  }
  [[nodiscard]] static const std::vector<std::string>& Calls() {
    // The call list belongs to the global manager and not to this object, so an exact match in a
    // later case relies on the reset in Configure.
    return engine::xr::XRManagement::Manager().calls();
  }
  [[nodiscard]] static int ActiveBuildIndex() { return engine::SceneManager::GetActiveScene().buildIndex(); }

  engine::testing::HeadlessWorld world;
  engine::Ref<OXR_Rig> rig;
  std::shared_ptr<Cindervale::RuntimeConfig> config;

 private:
  // Declared last and so destroyed first, while the world it was built on still exists.
  std::unique_ptr<engine::Content> content_;
};

constexpr int STARTUP_FRAMES = 6;  // the longest path ends and index 1 is in by then

TEST(OXR_Init, OutcomeFollowsTheDisplayStateAndTheCommandLine) {
  struct Case {
    bool displayOn;
    bool noVR;
    std::vector<std::string> calls;
    bool enabled;
    std::vector<std::string> lines;
  };
  const std::string rigLine = "[OXR] Set staticRig to this.";
  // The four combinations of display state and command line. XR is started when it is off and
  // wanted, and stopped when it is on and unwanted; in the other two cases no manager call is
  // made. The rig line appears only where the flag ends up on.
  const Case cases[] = {
      {false,
       false,
       {"InitializeLoader", "StartSubsystems"},
       true,
       {SETTINGS_OFF, "XR loaded: False  XR device: ", "Starting VR",
        "XR loaded: True  XR device: Headless Headset | OXR.enabled = True", rigLine}},
      {false,
       true,
       {},
       false,
       {SETTINGS_OFF,
        "XR loaded: False  XR device: ", "XR loaded: False  XR device:  | OXR.enabled = False"}},
      {true,
       false,
       {},
       true,
       {SETTINGS_ON, "XR loaded: True  XR device: Headless Headset",
        "XR loaded: True  XR device: Headless Headset | OXR.enabled = True", rigLine}},
      {true,
       true,
       {"StopSubsystems", "DeinitializeLoader"},
       false,
       {SETTINGS_ON, "XR loaded: True  XR device: Headless Headset", "Stopping VR",
        "XR loaded: False  XR device:  | OXR.enabled = False"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "display on " << c.displayOn << ", noVR " << c.noVR);
    std::vector<std::string> args{"roadmoor"};
    if (c.noVR) args.emplace_back("noVR");
    Startup process(args, {.headsetPresent = true, .xrRunningAtStart = c.displayOn});
    process.Make();

    process.world.Step(STARTUP_FRAMES);

    EXPECT_THAT(Startup::Calls(), ElementsAreArray(c.calls));
    EXPECT_EQ(OXR::enabled, c.enabled);
    // Compares the complete sequence, so an extra, missing or reordered Info line fails as well.
    EXPECT_THAT(process.Lines(), ElementsAreArray(c.lines));
    EXPECT_EQ(OXR_Rig::staticRig.Get(), c.enabled ? process.rig.Get() : nullptr);
    // Build index 1 has to load in all four cases, with or without VR.
    EXPECT_EQ(Startup::ActiveBuildIndex(), 1);
    EXPECT_EQ(process.world.log().Count(engine::LogLevel::Error), 0);
  }
}

TEST(CommandLine, OnlyAWholeEqualArgumentCounts) {
  struct Case {
    std::vector<std::string> args;
    bool contains;
  };
  // The comparison is exact: another letter case, a leading dash, an added "=1" or a trailing
  // space all fail. The second row has noVR at index 0 and still counts.
  const Case cases[] = {
      {{"roadmoor", "noVR"}, true},    {{"noVR", "--frames", "3"}, true},  // the program path counts too
      {{"roadmoor", "novr"}, false},   {{"roadmoor", "-noVR"}, false},
      {{"roadmoor", "noVR=1"}, false}, {{"roadmoor", "noVR "}, false},
      {{"roadmoor"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    Startup::Configure(c.args, {});
    EXPECT_EQ(CommandLine::Contains("noVR"), c.contains);
  }
}

TEST(OXR_Init, AHeadsetThatNeverComesUpStillGivesTheVrGame) {
  Startup process({"roadmoor"}, {.headsetPresent = false});
  process.Make();

  process.world.Step(STARTUP_FRAMES);

  // The loader is tried, but the subsystems are not started once the initialisation has failed.
  // The flag stays on all the same, so the rig is set up and the next scene loads.
  EXPECT_THAT(Startup::Calls(), ElementsAre("InitializeLoader"));
  EXPECT_EQ(process.world.log().Matching("XR initialization is not complete.").size(), 1u);
  EXPECT_TRUE(OXR::enabled);
  // In a plain start this summary is at index 3. Here one more Info line comes before it, which
  // moves it to 4.
  EXPECT_EQ(process.Lines()[4], "XR loaded: False  XR device:  | OXR.enabled = True");
  EXPECT_EQ(OXR_Rig::staticRig.Get(), process.rig.Get());
  EXPECT_EQ(Startup::ActiveBuildIndex(), 1);
}

// Traced by frame: the first logs the settings and makes no manager call, the second stops the
// subsystems and then the loader, and the third clears the flag. Code that reads the flag during
// the first two frames still sees VR as on.
TEST(OXR_Init, StoppingWaitsAFrameBeforeEachStepAndTurnsTheFlagOffLast) {
  Startup process({"roadmoor", "noVR"}, {.xrRunningAtStart = true});
  process.Make();

  process.world.Step();  // settings logged; the display read at the frame's end
  EXPECT_TRUE(OXR::enabled);
  EXPECT_TRUE(Startup::Calls().empty());
  process.world.Step();
  EXPECT_THAT(Startup::Calls(), ElementsAre("StopSubsystems", "DeinitializeLoader"));
  EXPECT_TRUE(OXR::enabled);
  process.world.Step();
  EXPECT_FALSE(OXR::enabled);
}

TEST(OXR_Init, TheRigIsSetUpBeforeBuildIndexOneLoads) {
  Startup process({"roadmoor"});
  process.Make();
  int rigFrame = 0, loadedFrame = 0;
  for (int frame = 1; frame <= STARTUP_FRAMES; ++frame) {
    process.world.Step();
    // Each variable keeps the first frame in which its condition held, with 0 meaning not yet.
    if (!rigFrame && OXR_Rig::staticRig) rigFrame = frame;
    if (!loadedFrame && Startup::ActiveBuildIndex() == 1) loadedFrame = frame;
  }
  // Without this check a rig that was never set up would leave 0 and pass the comparison below. A
  // scene that never loads leaves loadedFrame at 0 and fails it.
  ASSERT_GT(rigFrame, 0);
  EXPECT_LT(rigFrame, loadedFrame);
}

TEST(OXR_Init, MissingPiecesAreOneErrorLineEach) {
  struct Case {
    const char* contentDir;
    bool withConfig;
    bool withRig;
    const char* error;
  };
  const Case cases[] = {
      {"startup", false, true, "no runtimeConfig"},
      {"startup", true, false, "no oxrRig"},
      {"startup-alone", true, true, "build index 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    Startup process({"roadmoor"}, {}, c.contentDir);
    // Published after the Startup object, whose configuration clears the static instance, and
    // before Make, which wakes the component that may replace it.
    auto earlier = std::make_shared<Cindervale::RuntimeConfig>();
    Cindervale::RuntimeConfig::staticInstance = earlier;
    process.Make(c.withConfig, c.withRig);

    process.world.Step(STARTUP_FRAMES);

    // Exactly one error is expected, and the flag still ends up on, so a missing piece does not
    // turn VR off.
    ASSERT_EQ(process.world.log().Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(process.world.log().Contains(c.error));
    EXPECT_TRUE(OXR::enabled);
    // An unset asset leaves the one published before.
    EXPECT_EQ(Cindervale::RuntimeConfig::GetStaticConfig(),
              c.withConfig ? process.config.get() : earlier.get());
  }
}

// Counts which hooks the base class lets through, so a test can tell a skipped wake from a skipped
// update.
class Probe : public OXRBehaviour {
 public:
  int awakes = 0, disabled = 0, updates = 0;

 protected:
  void OnAwake() override { ++awakes; }
  void OnVRDisabled() override { ++disabled; }
  void Update() override { ++updates; }
};

TEST(OXRBehaviour, SwitchesItselfOffWhileTheFlagIsOff) {
  for (const bool vr : {false, true}) {
    SCOPED_TRACE(vr);
    engine::testing::HeadlessWorld world;
    // Set before the component is created, because the choice between OnAwake and OnVRDisabled
    // follows the flag at that time. With the flag off the component is disabled and gets no
    // update; with it on, two steps give two updates.
    OXR::enabled = vr;
    auto& probe = world.CreateWith<Probe>("Probe");
    world.Step(2);
    OXR::enabled = false;

    EXPECT_EQ(probe.awakes, vr ? 1 : 0);
    EXPECT_EQ(probe.disabled, vr ? 0 : 1);
    EXPECT_EQ(probe.enabled(), vr);
    EXPECT_EQ(probe.updates, vr ? 2 : 0);
  }
}

TEST(RuntimeConfig, InitPublishesTheSharedAsset) {
  Cindervale::RuntimeConfig::staticInstance = nullptr;
  auto config = std::make_shared<Cindervale::RuntimeConfig>();
  // The static instance shares ownership of this very object, not a copy, so the pointers compare
  // equal. Looking for an instance afterwards keeps the one that Init published.
  config->Init();
  Cindervale::RuntimeConfig::FindAndSetStaticInstance();
  EXPECT_EQ(Cindervale::RuntimeConfig::GetStaticConfig(), config.get());
  EXPECT_TRUE(config->supportsVR());
}

// Build index 1 boots the game flow; here the scene only has to load, so its boot step is
// a component that does nothing.
struct BootStandIn : engine::Component {};

// The game's own start-up scene, from content/, as the front end loads it.
TEST(VRStartContent, StartsVrOnTheHeadsetAndKeepsTheRigInBuildIndexOne) {
  // The registrations come before the load, because components in a scene file are created by
  // their registered type.
  Tarnwick::RegisterFrameworkTypes();
  engine::xr::RegisterXRTypes();
  RegisterVRTypes();
  engine::RegisterRenderTypes();  // the rig's cameras
  engine::RegisterInputTypes();   // the hands' laser pointers' actions
  engine::RegisterUITypes();      // the VR event system
  engine::RegisterPhysicsTypes();  // the hands' trigger colliders
  // Registered under the name the scene at index 1 uses for its boot step, so that scene loads
  // without starting the game flow.
  engine::Reflect<BootStandIn>("Roadmoor.Boot");
  for (const bool noVR : {false, true}) {
    SCOPED_TRACE(noVR);
    std::vector<std::string> args{"roadmoor"};
    if (noVR) args.emplace_back("noVR");
    Startup::Configure(args, {.headsetPresent = true});
    engine::testing::HeadlessWorld world;
    engine::Content content(world.world(), ROADMOOR_CONTENT_DIR);
    engine::SceneManager::LoadScene(0);
    // Waits at most 20 frames for the scene change, so a start that hangs fails the assertion
    // below instead of looping forever. The two extra frames let the new scene run before it is
    // examined.
    for (int frame = 0; frame < 20 && Startup::ActiveBuildIndex() != 1; ++frame) world.Step();
    world.Step(2);

    ASSERT_EQ(Startup::ActiveBuildIndex(), 1);
    EXPECT_EQ(OXR::enabled, !noVR);
    // The search has to find the rig in the noVR round too, where its node has switched itself
    // off.
    auto* rig = engine::SceneManager::FindObjectOfType<OXR_Rig>(true);
    ASSERT_NE(rig, nullptr) << "the rig outlives the start-up scene";
    EXPECT_EQ(OXR_Rig::staticRig.Get(), noVR ? nullptr : rig);
    if (!noVR) {
      EXPECT_TRUE(rig->node().activeInHierarchy());
    }
    auto* config = Cindervale::RuntimeConfig::GetStaticConfig();
    ASSERT_NE(config, nullptr) << "held across the load";
    EXPECT_EQ(config->headsetColorSpace, engine::xr::HeadsetColorSpace::Rec709);
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0);
  }
}

}  // namespace
}  // namespace Roadmoor::VR
