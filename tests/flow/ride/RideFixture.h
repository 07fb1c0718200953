#pragma once
// A ride for the ride-root and pause tests: the services a ride reaches (locator, scene
// loader, sound with its bank "Master" and its pause-snapshot emitter, video, the general
// hub) and the fixture ride scene, whose user interface, cameras and cars record their
// start and take-down into `trace`.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioRuntime.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/SoundEventEmitter.h"
#include "engine/data/Content.h"
#include "engine/data/EngineTypes.h"
#include "engine/graph/NodeTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/splines/SplineTypes.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/loc/LocTypes.h"
#include "engine/text/TextTypes.h"
#include "engine/ui/UITypes.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoTypes.h"
#include "engine/xr/XRTypes.h"
#include "flow/GameConfig.h"
#include "flow/GameManager.h"
#include "flow/RideRootTypes.h"
#include "flow/scenes/SceneTypes.h"
#include "flow/startup/StartUpTypes.h"
#include "interaction/InteractionTypes.h"
#include "framework/FrameworkTypes.h"
#include "framework/services/ServiceLocator.h"
#include "framework/updates/Hubs.h"
#include "interaction/InteractionTypes.h"
#include "narrative/NarrativeTypes.h"
#include "narrative_nodes/NarrativeNodeTypes.h"
#include "platform/PlatformTypes.h"
#include "presentation/PresentationTypes.h"
#include "puzzles/PuzzleTypes.h"
#include "presentation/audio/SoundService.h"
#include "presentation/video/VideoService.h"
#include "ride/RideTypes.h"
#include "ui/UITypes.h"
#include "vr/VRTypes.h"

namespace Roadmoor::testing {

using Trace = std::vector<std::string>;
inline Trace* trace = nullptr;
inline void Record(std::string entry) {
  if (trace) trace->push_back(std::move(entry));
}

class RecordingUIManager : public UIManager {
 public:
  void Init() override { Record(SceneObjectRegistry::IsInstalled() ? "ui" : "ui before the registry"); }
  void Deinit() override {
    const Roadmoor::PauseManager* pause = Roadmoor::GameManager::pauseManager();
    Record(pause && pause->IsPaused() ? "ui down while paused" : "ui down");
  }
};

class RecordingCameraManager : public CameraManager {
 public:
  void Init() override { Record("cameras"); }
  void Deinit() override { Record("cameras down"); }
};

class RecordingCarManager : public Car::CarManager {
 public:
  void Init() override {
    const PauseManager* pause = GameManager::pauseManager();
    Record(pause && pause->IsRegistered(this, PauseManager::PauseMode::HardPause)
               ? "cars after the pause model"
               : "cars");
  }
};

inline void RegisterAllTypes() {
  engine::RegisterEngineTypes();
  engine::RegisterRenderTypes();
  engine::RegisterPhysicsTypes();  // the VR proxies' colliders
  engine::xr::RegisterXRTypes();   // the VR hands' grabbables and sockets
  engine::audio::RegisterAudioTypes();
  engine::graph::NodeTypes::RegisterGraphTypes();
  engine::splines::RegisterSplineTypes();
  engine::RegisterUITypes();
  engine::text::RegisterTextTypes();
  engine::loc::RegisterLocTypes();
  engine::RegisterVideoTypes();
  engine::text::RegisterTextTypes();
  engine::loc::RegisterLocTypes();
  Tarnwick::Services::RegisterSceneTypes();
  RegisterInteractionTypes();
  RegisterNarrativeTypes();
  UI::RegisterUITypes();
  RegisterPresentationTypes();
  RegisterRideTypes();
  RegisterRideRootTypes();
  RegisterInteractionTypes();
  // The main menu the ride leaves for.
  engine::RegisterUITypes();
  engine::text::RegisterTextTypes();
  engine::loc::RegisterLocTypes();
  RegisterStartUpTypes();
  RegisterPlatformTypes();
  Tarnwick::RegisterFrameworkTypes();  // the VR setups' hierarchy references
  VR::RegisterVRTypes();  // the canvases' hosts in the headset
  RegisterPuzzleTypes();
  RegisterNarrativeNodeTypes();
  engine::Reflect<RecordingUIManager>("Test.RecordingUIManager").Base<UIManager>();
  engine::Reflect<RecordingCameraManager>("Test.RecordingCameraManager");
  engine::Reflect<RecordingCarManager>("Test.RecordingCarManager").Base<Car::CarManager>();
}

class RideFixture : public ::testing::Test {
 protected:
  explicit RideFixture(const std::string& contentDir = ROADMOOR_TEST_DATA_DIR "/ride/content")
      : content(w.world(), contentDir) {
    RegisterAllTypes();
    trace = &recorded;
    locator.Register(scenes);
    locator.Register(sound);
    locator.Register(video);
    scenes.InitService();
    sound.Banks.LoadBank("Master", false);
    sound.InitService();
    w.Step(8);  // the sound service's start-up
    video.fullscreenVideoController = &videoController;
    scenes.onFinished += engine::Delegate<void()>([this] { ++finished; });
  }
  ~RideFixture() override {
    trace = nullptr;
    GameManager::OnQuitRide.Clear();
  }

  template <class T>
  std::shared_ptr<T> Asset(const std::string& path) {
    return std::dynamic_pointer_cast<T>(content.LoadAsset(path, engine::AssetKind::Config));
  }
  // Steps until the loader has finished `count` loads in all; false when it never does.
  bool StepUntilFinished(int count, int maxFrames = 600) {
    for (int i = 0; i < maxFrames && finished < count; ++i) w.Step();
    return finished >= count;
  }
  // Makes the first ride current and loads it as the save-game service does.
  void LoadRide() {
    gameConfig = Asset<GameConfig>("Config/Game.json");
    ASSERT_TRUE(gameConfig);
    gameConfig->SetCurrentRideIndex(0);
    scenes.BeginLoadSceneSet(GameConfig::currentSceneSet(), false, true);
    ASSERT_TRUE(StepUntilFinished(finished + 1));
    ASSERT_TRUE(GameManager::IsInstantiated());
  }
  GameManager& root() { return *GameManager::Instance(); }
  // Starts the content's video and steps until its first frames show.
  void PlayVideo() {
    bool shown = false;
    videoController.StartPlay("Road", [&shown] { shown = true; });
    for (int i = 0; i < 10 && !shown; ++i) w.Step();
    ASSERT_TRUE(shown);
  }
  bool VideoRendererShown() const { return videoNode.GetComponent<VideoPlayerSettings>()->quadMethodRoot->activeSelf(); }
  PauseManager& pause() { return *GameManager::pauseManager(); }
  // Whether the in-game bus of the bank "Master" is paused.
  static bool RideBusPaused() {
    bool paused = false;
    engine::audio::AudioRuntime::Instance().GetBus("bus:/Ride").GetPaused(paused);
    return paused;
  }
  static std::vector<std::string> PlayingSounds() { return engine::audio::AudioRuntime::Instance().PlayingEvents(); }

  engine::testing::HeadlessWorld w;
  engine::Content content;
  engine::Node& services = w.CreateNode("Services");
  Tarnwick::Services::ServiceLocator& locator = services.AddComponent<Tarnwick::Services::ServiceLocator>();
  Tarnwick::Services::SceneManagementService& scenes =
      services.AddComponent<Tarnwick::Services::SceneManagementService>();
  SoundService& sound = services.AddComponent<SoundService>();
  engine::audio::SoundEventEmitter& pauseSnapshot =
      engine::Node::Create("PauseSnapshot", &services).AddComponent<engine::audio::SoundEventEmitter>();
  VideoService& video = services.AddComponent<VideoService>();
  // The cutscene video on a quad, with a ten-second video in content.
  engine::Node& videoNode = [this]() -> engine::Node& {
    engine::Node& node = w.CreateNode("FullscreenVideo");
    node.AddComponent<engine::VideoPlayer>();
    node.AddComponent<VideoPlayerSettings>().quadMethodRoot = &engine::Node::Create("Quad", &node);
    return node;
  }();
  VideoController& videoController = videoNode.AddComponent<VideoController>();
  UpdateManager& updateManager = w.CreateWith<UpdateManager>("UpdateManager");
  std::shared_ptr<GameConfig> gameConfig;
  Trace recorded;
  int finished = 0;
};

}  // namespace Roadmoor::testing
