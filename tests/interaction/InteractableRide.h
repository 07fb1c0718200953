#pragma once
// A ride for the interactable tests: the general update hub, then a ride root with its
// registry, narrative hub (which drains after the hub, so an event is heard in the frame it
// was sent), user interface with its marker records and camera manager, stepped in frames
// of 0.125 s, so the window's clips of 1.25 s take ten frames. A bank with the window's
// sounds is loaded. Events the ride hears are kept as "<frame> <event>".
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioRuntime.h"
#include "engine/audio/SoundEventEmitter.h"
#include "engine/core/Time.h"
#include "engine/data/NodeTemplate.h"
#include "engine/testing/HeadlessWorld.h"
#include "flow/GameManager.h"
#include "framework/updates/Hubs.h"
#include "interaction/RegisteredInteractable.h"
#include "presentation/audio/RegisteredSoundEmitter.h"
#include "tests/interaction/RideRoot.h"
#include "ui/UIManager.h"
#include "vr/OXR.h"

namespace Roadmoor::testing {

inline engine::AnimationClipPtr Clip(std::string name, float length = 1.25f) {
  return std::make_shared<engine::AnimationClip>(std::move(name), length);
}

inline constexpr const char* WINDOW_BANK = R"({
  "buses": ["bus:/"],
  "events": [{"path": "event:/car/window_open", "bus": "bus:/"}, {"path": "event:/car/window_close", "bus": "bus:/"},
             {"path": "event:/car/window_look", "bus": "bus:/", "length": 200},
             {"path": "event:/car/crank", "bus": "bus:/", "parameters": [{"name": "Progress"}]}],
  "globalParameters": [{"name": "Crank"}]})";

class InteractableRide : public ::testing::Test {
 protected:
  // Without `build` the test makes the hub and the ride root itself (MakeUpdateManager,
  // MakeRideRoot), after what it wants made first.
  explicit InteractableRide(bool build = true) {
    engine::audio::AudioRuntime::Instance().LoadBankFromText("Car", WINDOW_BANK);
    if (!build) return;
    MakeUpdateManager();
    MakeRideRoot();
  }
  ~InteractableRide() override { VR::OXR::enabled = false; }

  void MakeUpdateManager() { updates = &world.CreateWith<UpdateManager>("UpdateManager"); }

  void MakeRideRoot() {
    engine::Node& node = world.CreateNode("GameManager");
    node.SetActive(false);
    auto& live = node.AddComponent<AssetRegistrationAccess>();
    auto& integrity = node.AddComponent<AssetRegistrationAccess>();
    hub = &node.AddComponent<NarrativeSystemManager>();
    markers = &node.AddComponent<UI::UIInteractableController>();
    // A bare marker, so the ride's objects get records without marker components.
    markers->markerTemplate = std::make_shared<engine::NodeTemplate>(engine::Json::parse(R"({"nodes": [{"id": 1, "name": "Marker"}]})"));
    ui = &node.AddComponent<UIManager>();
    ui->interactableController = markers;
    cameras = &node.AddComponent<CameraManager>();
    root = &node.AddComponent<GameManager>();
    root->assetRegistrationAccess = &live;
    root->assetRegistrationAccessIntegrityCheck = &integrity;
    root->narrativeSystemManager = hub;
    root->uiManager = ui;
    root->cameraManager = cameras;
    node.SetActive(true);
    world.Step();  // the ride root's start order
  }

  // Events of these names, prefixed with the frame they were heard in.
  void Listen(std::initializer_list<std::string> events) {
    for (const std::string& event : events)
      hub->eventSystem.RegisterAction(event, EventCallback([this](const std::string& e) {
                                        heard.push_back(fmt::format("{} {}", engine::Time::frameCount(), e));
                                      }));
  }

  // A window with the interactions "Open" and "Close", each with a 1.25 s clip and a sound; the
  // setup runs before the window's creation hook. Inactive when `active` is false.
  template <class Setup>
  RegisteredInteractable& Window(Setup&& setup, bool active = true) {
    engine::Node& node = world.CreateNode("Window");
    node.SetActive(false);
    animation = &node.AddComponent<engine::Animation>();
    animation->playAutomatically = false;
    emitter = &node.AddComponent<engine::audio::SoundEventEmitter>();
    node.AddComponent<RegisteredSoundEmitter>();
    auto& window = node.AddComponent<RegisteredInteractable>();
    window._interactions = {{"Open"}, {"Close"}};
    window._interactions[0].animationClip = Clip("WindowOpen");
    window._interactions[0].soundEvent = "event:/car/window_open";
    window._interactions[1].animationClip = Clip("WindowClose");
    window._interactions[1].soundEvent = "event:/car/window_close";
    window._startInteraction = "Close";
    setup(window);
    node.SetActive(active);
    return window;
  }
  RegisteredInteractable& Window() {
    return Window([](RegisteredInteractable&) {});
  }

  [[nodiscard]] std::vector<std::string> Playing() const {
    return engine::audio::AudioRuntime::Instance().PlayingEvents();
  }
  [[nodiscard]] int Frame() const { return engine::Time::frameCount(); }
  [[nodiscard]] std::string At(int frame, const std::string& event) const {
    return fmt::format("{} {}", frame, event);
  }

  engine::testing::HeadlessWorld world{{.headlessStep = 0.125}};
  UpdateManager* updates = nullptr;
  NarrativeSystemManager* hub = nullptr;
  UI::UIInteractableController* markers = nullptr;
  UIManager* ui = nullptr;
  CameraManager* cameras = nullptr;
  GameManager* root = nullptr;
  engine::Animation* animation = nullptr;
  engine::audio::SoundEventEmitter* emitter = nullptr;
  std::vector<std::string> heard;
};

}  // namespace Roadmoor::testing
