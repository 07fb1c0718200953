/*
 * Checks how the camera manager switches, stacks and fades main cameras, on a headless ride that
 * the base fixture builds and starts. Tests register cameras, call the manager, then read back the
 * main camera, the stack, the logged errors and the snapshot emitter; a trace filled by the
 * cameras' delegates shows the order of side effects. Outside VR a switch is expected at once. The
 * VR fixture adds a rig and a screen fader, so there a switch waits for the fade unless told to
 * skip it. Static hooks and flags are cleared before the world is torn down.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "tests/presentation/cameras/CameraTestSupport.h"
#include "vr/OXR.h"
#include "vr/OXRScreenFader.h"
#include "vr/OXR_Rig.h"

namespace Roadmoor::testing {
namespace {

using Trace = std::vector<std::string>;

class CameraManagerTest : public CameraRide {
 protected:
  // Activation, deactivation and the crosshair's re-evaluation (with the snapshot then
  // playing) go into the trace.
  // The trace is shared: the world, torn down after it, still disables the cameras.
  void Watch(RegisteredCamera& camera, const std::string& name) {
    camera.onActivated += engine::Delegate<void()>::Keyed(&camera, [t = shared, name] { t->push_back("activate " + name); });
    camera.onDisabled += engine::Delegate<void()>::Keyed(&camera, [t = shared, name] { t->push_back("deactivate " + name); });
  }
  void SetUp() override {
    // Recording the snapshot inside the hook shows what was playing when the crosshair was
    // evaluated, which a check after the switch could not tell. The hook is static and captures
    // this, so TearDown has to clear it before the fixture's members go.
    UI::ManagedCrosshair::interactionsEnabled = [this] {
      trace.push_back("crosshair, snapshot " + Snapshot());
      return true;
    };
  }
  void TearDown() override { UI::ManagedCrosshair::interactionsEnabled = nullptr; }

  // Must stay declared above trace: members initialise in declaration order, and the reference
  // binds to the vector this pointer owns.
  std::shared_ptr<Trace> shared = std::make_shared<Trace>();
  Trace& trace = *shared;
};

TEST_F(CameraManagerTest, ASwitchActivatesDeactivatesThePreviousByNameUpdatesTheCrosshairThenTheSnapshots) {
  RegisteredCamera& firstDash = Camera("Dash");
  RegisteredCamera& secondDash = Camera("Dash", "snapshot:/CloseUp");
  RegisteredCamera& cutscene = Camera("Cutscene", "snapshot:/Cutscene", true);
  // Switched off first, so that the later switch has a real activation to report.
  cutscene.Deactivate();
  Watch(firstDash, "first Dash");
  Watch(secondDash, "second Dash");
  Watch(cutscene, "Cutscene");
  // Switching by reference makes the second Dash main, which a switch by name could not do,
  // because a name finds the first one registered.
  cameras->SetMainCamera(&secondDash, false);
  trace.clear();

  EXPECT_EQ(cameras->SetMainCamera("Cutscene", false), &cutscene);
  // The main camera was the second Dash, yet the first one is deactivated, since the previous
  // camera is looked up again by its name. The crosshair entry still sees CloseUp, so the
  // snapshots change after it.
  EXPECT_EQ(trace, (Trace{"activate Cutscene", "deactivate first Dash", "crosshair, snapshot snapshot:/CloseUp"}))
      << "the previous camera's name finds the first one registered";
  EXPECT_EQ(Snapshot(), "snapshot:/Cutscene") << "the old snapshot stopped, then the new one played";
  EXPECT_TRUE(secondDash.node().activeSelf());
  EXPECT_TRUE(ui->ManagedCrosshair().IsVisible()) << "the cutscene camera shows a crosshair";

  // Deactivated behind the manager's back: Cutscene stays registered as main, so the next switch
  // to it takes the short path without a crosshair or snapshot update.
  cutscene.Deactivate();
  trace.clear();
  cameras->SetMainCamera("Cutscene", false);
  EXPECT_EQ(trace, (Trace{"activate Cutscene"})) << "main again: only activated";
  cameras->SetMainCamera("Cutscene", true);
  // The trace was not cleared since the last check, so the same single entry means that this call
  // added nothing.
  EXPECT_EQ(trace, (Trace{"activate Cutscene"})) << "and active: nothing";
  EXPECT_EQ(Snapshot(), "snapshot:/Cutscene");
  EXPECT_TRUE(Errors().empty());
}

TEST_F(CameraManagerTest, SnapshotsFollowTheMainCamera) {
  struct Case {
    const char* from;
    const char* to;
    const char* playing;
  };
  for (const Case& c : {Case{"", "snapshot:/CloseUp", "snapshot:/CloseUp"}, Case{"snapshot:/CloseUp", "", "-"},
                        Case{"snapshot:/CloseUp", "snapshot:/Cutscene", "snapshot:/Cutscene"}, Case{"", "", "-"}}) {
    SCOPED_TRACE(std::string(c.from) + " to " + c.to);
    RegisteredCamera& from = Camera("From", c.from);
    RegisteredCamera& to = Camera("To", c.to);
    cameras->SetMainCamera(&from, false);
    cameras->SetMainCamera(&to, false);
    EXPECT_EQ(Snapshot(), c.playing);
    EXPECT_FALSE(from.node().activeSelf());
    // Both names are used again in the next round and the manager finds the previous camera by
    // name, so leftovers would be found in place of the new cameras.
    engine::Object::Destroy(&from.node());
    engine::Object::Destroy(&to.node());
    // The third round ends with Cutscene playing and the fourth expects "-", so the emitter is
    // silenced between rounds.
    snapshot->Stop();
    w.Step();
  }
}

TEST_F(CameraManagerTest, DeinitStopsTheMainCamerasSnapshot) {
  cameras->SetMainCamera(&Camera("CloseUp", "snapshot:/CloseUp"), false);
  ASSERT_EQ(Snapshot(), "snapshot:/CloseUp");
  cameras->Deinit();
  EXPECT_EQ(Snapshot(), "-");
}

TEST_F(CameraManagerTest, PushesAndPopsRememberTheMainCamerasByName) {
  RegisteredCamera& dash = Camera("Dash");
  RegisteredCamera& cutscene = Camera("CutsceneUICamera");
  // A name that finds no camera reaches the switch as null, so this line says 'null' and only the
  // push or pop error after it carries the name asked for.
  const std::string switchFailed = "Failed to switch main camera to <i>'null'</i>!";
  struct Step {
    const char* action;  // "push K", "pop", "destroy K", "main K"
    Trace errors;
    std::size_t stack;
    RegisteredCamera* main;
  };
  // Each step starts from the state the one before left, so the order matters. A failed push
  // leaves no entry behind, while a failed pop keeps its entry: after Dash is destroyed the stack
  // stays at 1 and the cutscene camera stays main.
  const std::vector<Step> steps = {
      {"pop", {"Failed to pop main camera: stack is empty!"}, 0, nullptr},
      {"push Dash", {}, 1, &dash},  // while none was main: an empty entry
      {"pop", {}, 0, &dash},        // the empty entry goes; the main camera stays
      {"push Nowhere", {switchFailed, "Failed to push main camera <i>'Nowhere'</i>!"}, 0, &dash},
      {"push CutsceneUICamera", {}, 1, &cutscene},
      {"pop", {}, 0, &dash},
      {"push CutsceneUICamera", {}, 1, &cutscene},
      {"destroy Dash", {}, 1, &cutscene},
      {"pop", {switchFailed, "Failed to pop main camera <i>'Dash'</i>!"}, 1, &cutscene},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.action);
    w.log().Clear();
    const std::string action = step.action;
    if (action == "pop") cameras->PopMainCamera();
    // Drops the five characters of "push ", so "push Dash" asks for "Dash".
    if (action.starts_with("push ")) cameras->PushMainCamera(std::string_view(action).substr(5));
    if (action == "destroy Dash") {
      engine::Object::Destroy(&dash.node());
      w.Step();
    }
    EXPECT_EQ(Errors(), step.errors);
    EXPECT_EQ(cameras->MainCameraStack().size(), step.stack);
    EXPECT_EQ(cameras->RegisteredMainCamera(), step.main);
  }
  cameras->PushMainCamera(static_cast<RegisteredCamera*>(nullptr));
  EXPECT_EQ(Errors().back(), "Failed to push main camera <i>'null'</i>!");
  // The one entry is the one the failed pop kept; the null push added none.
  EXPECT_EQ(cameras->MainCameraStack().size(), 1u);
}

TEST_F(CameraManagerTest, TheWorldCameraIsTheMainOneUnlessThePlayerLooksThenTheEnvironmentCamera) {
  RegisteredCamera& player = Camera("Player Camera");
  Camera("CloseUp");
  struct Case {
    const char* main;
    bool environmentPresent;
    const char* world;
  };
  for (const Case& c : {Case{"Player Camera", true, "Player Environment Camera"}, Case{"Player Camera", false, "Player Camera"},
                        Case{"Player Environment Camera", true, "Player Environment Camera"},
                        Case{"CloseUp", true, "CloseUp"}, Case{"CloseUp", false, "CloseUp"},
                        Case{"", true, "Player Environment Camera"}, Case{"", false, "Player Camera"}}) {
    SCOPED_TRACE(std::string(c.main) + (c.environmentPresent ? " with" : " without") + " environment camera");
    RegisteredCamera* environment = c.environmentPresent ? &Camera("Player Environment Camera") : nullptr;
    // Runs the look-up subscribed by the last Init, after this round's environment camera was
    // created or left out. Init then subscribes again, ready for the next round.
    scenes->onFinished.Invoke();
    cameras->Init();  // a look-up runs once per subscription
    // Cleared directly, so that the cases with an empty name really run without a main camera and
    // none inherits the last round's.
    cameras->registeredMainCamera = nullptr;
    if (*c.main) cameras->SetMainCamera(c.main, true);
    ASSERT_NE(cameras->WorldCamera(), nullptr);
    EXPECT_EQ(cameras->WorldCamera()->node().name(), c.world);
    EXPECT_EQ(cameras->RegisteredPlayerCamera(), &player);
    EXPECT_EQ(cameras->RegisteredEnvironmentCamera(), environment);
    if (environment) engine::Object::Destroy(&environment->node());
    w.Step();
  }
}

// In VR, with the rig's UI camera drawing the "UI" layer.
class VRCameraManagerTest : public CameraManagerTest {
 protected:
  // The base constructor has already started the ride when this runs, so VR is switched on for a
  // live camera manager.
  VRCameraManagerTest() {
    VR::OXR::enabled = true;
    engine::Node& rigNode = w.CreateNode("Rig");
    rig = &rigNode.AddComponent<VR::OXR_Rig>();
    VR::OXR_Rig::staticRig = rig;  // as the start-up's Init makes it
    auto& uiCamera = w.CreateNode("UICamera", &rigNode).AddComponent<engine::Camera>();
    uiCamera.cullingMask = 1 << engine::LayerMask::NameToLayer("UI");
    rig->staticUICamera = &uiCamera;
    fader = &w.CreateWith<VR::OXRScreenFader>("Fader");
  }
  // Runs before the base fixture destroys the world, so the static rig pointer never outlives the
  // rig, and later tests start outside VR.
  ~VRCameraManagerTest() override {
    VR::OXR::enabled = false;
    VR::OXR_Rig::staticRig = nullptr;
  }
  // Rounds to whole steps at 72 a second: 0.1 s gives 7 steps, 0.25 s gives 18 and 0.35 s gives
  // 25.
  void Wait(float seconds) { w.Step(static_cast<int>(seconds * 72.0f + 0.5f)); }

  VR::OXR_Rig* rig = nullptr;
  VR::OXRScreenFader* fader = nullptr;
};

TEST_F(VRCameraManagerTest, OnlyTheNewestFadedSwitchHappensAndASkippedOneHappensAtOnce) {
  RegisteredCamera& dash = Camera("Dash");
  RegisteredCamera& closeUp = Camera("CloseUp");
  RegisteredCamera& cutscene = Camera("Cutscene");
  cameras->SetMainCamera("Dash", false);
  EXPECT_EQ(cameras->RegisteredMainCamera(), nullptr) << "behind the fade";
  Wait(0.1f);
  cameras->SetMainCamera("CloseUp", false);
  // Now 25 steps have passed since Dash was asked for, which is enough for a whole switch as the
  // 0.35 s waits below show, but only 18 since CloseUp. A main camera still null therefore means
  // the first switch was dropped and the second is still fading.
  Wait(0.25f);
  EXPECT_EQ(cameras->RegisteredMainCamera(), nullptr) << "the first switch was dropped";
  EXPECT_EQ(fader->lockingObjects.size(), 1u);
  Wait(0.1f);
  EXPECT_EQ(cameras->RegisteredMainCamera(), &closeUp);
  EXPECT_EQ(rig->currentOverride(), closeUp.Camera());
  EXPECT_EQ(fader->lockingObjects.size(), 0u) << "the fade clears";

  cameras->SetMainCamera("Dash", false);
  // Skipping the fade does not cancel the one already under way for Dash, so Dash replaces
  // Cutscene once the screen is dark.
  cameras->SetMainCamera("Cutscene", true);
  EXPECT_EQ(cameras->RegisteredMainCamera(), &cutscene) << "skipped: at once";
  Wait(0.35f);
  EXPECT_EQ(cameras->RegisteredMainCamera(), &dash) << "the pending switch still happens";
  EXPECT_TRUE(Errors().empty());

  cameras->SetMainCamera("Nowhere", false);
  Wait(0.35f);
  EXPECT_EQ(Errors(), (Trace{"Failed to switch main camera to <i>'null'</i>!"}));
  EXPECT_EQ(fader->lockingObjects.size(), 0u) << "faded out and in around the failed switch";
}

TEST_F(VRCameraManagerTest, EachMainCameraLosesTheInterfaceLayerForGood) {
  const int ui = 1 << engine::LayerMask::NameToLayer("UI");
  RegisteredCamera& dash = Camera("Dash");
  RegisteredCamera& closeUp = Camera("CloseUp");
  cameras->SetMainCamera("Dash", true);
  cameras->SetMainCamera("CloseUp", true);
  EXPECT_EQ(dash.Camera()->cullingMask & ui, 0) << "still without it after it stopped being main";
  EXPECT_EQ(closeUp.Camera()->cullingMask & ui, 0);
  // A mask of -1 has every bit set, so getting -1 back by adding the one UI bit proves that no
  // other layer was cleared.
  EXPECT_EQ(closeUp.Camera()->cullingMask | ui, -1) << "every other layer stays";
}

TEST_F(CameraManagerTest, SubCamerasGoOnAndOffWithTheirCamera) {
  RegisteredCamera& dash = Camera("Dash");
  // Built by hand because the Camera helper adds the RegisteredCamera before any child could
  // exist, and sub-cameras are gathered when that component is created.
  RegisteredCamera& rebuilt = [&]() -> RegisteredCamera& {
    // Gathered at creation: a camera already below the node.
    engine::Node& node = w.CreateNode("Rear");
    node.AddComponent<engine::Camera>();
    w.CreateNode("RearMirror", &node).AddComponent<engine::Camera>();
    return node.AddComponent<RegisteredCamera>();
  }();
  // The node's own engine camera is not counted as a sub-camera, only the one on the child.
  ASSERT_EQ(rebuilt.subCams.size(), 1u);
  EXPECT_EQ(rebuilt.GetSubCam()->node().name(), "RearMirror");

  auto& extra = w.CreateWith<engine::Camera>("Extra");
  dash.Deactivate();
  dash.AddSubCam(&extra);
  EXPECT_FALSE(extra.node().activeSelf()) << "added while its camera is inactive";
  dash.Activate();
  EXPECT_TRUE(extra.node().activeSelf());
  // The node stays active and only the engine camera is off, which is enough for a sub-camera
  // added now to start switched off.
  dash.Camera()->SetEnabled(false);
  auto& late = w.CreateWith<engine::Camera>("Late");
  dash.AddSubCam(&late);
  EXPECT_FALSE(late.node().activeSelf()) << "its camera is switched off";

  engine::Object::Destroy(&extra.node());
  w.Step();
  // Cleared after the step, so the warning counted below can only come from Deactivate meeting the
  // destroyed sub-camera.
  w.log().Clear();
  dash.Deactivate();
  EXPECT_EQ(w.log().Count(engine::LogLevel::Warning), 1) << "the destroyed sub-camera is dropped";
  EXPECT_FALSE(late.node().activeSelf());
}

}  // namespace
}  // namespace Roadmoor::testing
