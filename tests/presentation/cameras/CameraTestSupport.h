#pragma once
// A ride for the camera tests: the scene and audio services (the snapshot emitter
// "CameraSnapshot" over a bank with two snapshots), the general hub, and a ride root with its
// registry, user interface and camera manager, started.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioRuntime.h"
#include "engine/audio/SoundEventEmitter.h"
#include "engine/render/Camera.h"
#include "engine/testing/HeadlessWorld.h"
#include "flow/GameManager.h"
#include "flow/scenes/SceneManagementService.h"
#include "framework/services/ServiceLocator.h"
#include "framework/updates/Hubs.h"
#include "interaction/AssetRegistrationAccess.h"
#include "presentation/audio/SoundService.h"
#include "presentation/audio/SoundService_EmitterConfig.h"
#include "presentation/cameras/CameraManager.h"
#include "ui/UIManager.h"

namespace Roadmoor::testing {

class CameraRide : public ::testing::Test {
 protected:
  CameraRide() {
    engine::Node& services = w.CreateNode("Services");
    locator = &services.AddComponent<Tarnwick::Services::ServiceLocator>();
    scenes = &services.AddComponent<Tarnwick::Services::SceneManagementService>();
    sound = &services.AddComponent<SoundService>();
    sound->_emitterConfig = std::make_shared<SoundService_EmitterConfig>();
    snapshot = &w.CreateNode("CameraSnapshot", &services).AddComponent<engine::audio::SoundEventEmitter>();
    locator->Register(*scenes);
    locator->Register(*sound);
    engine::audio::AudioRuntime::Instance().LoadBankFromText("Cameras", R"({"buses": ["bus:/"], "events": [
      {"path": "snapshot:/CloseUp", "bus": "bus:/", "length": 60000},
      {"path": "snapshot:/Cutscene", "bus": "bus:/", "length": 60000}]})");
    sound->InitService();
    for (int i = 0; i < 20 && !sound->CameraSnapshot(); ++i) w.Step();

    w.CreateWith<UpdateManager>("UpdateManager");
    engine::Node& node = w.CreateNode("GameManager");
    node.SetActive(false);
    auto& live = node.AddComponent<AssetRegistrationAccess>();
    auto& integrity = node.AddComponent<AssetRegistrationAccess>();
    auto& narrative = node.AddComponent<NarrativeSystemManager>();
    ui = &node.AddComponent<UIManager>();
    cameras = &node.AddComponent<CameraManager>();
    auto& root = node.AddComponent<GameManager>();
    root.assetRegistrationAccess = &live;
    root.assetRegistrationAccessIntegrityCheck = &integrity;
    root.narrativeSystemManager = &narrative;
    root.uiManager = ui;
    root.cameraManager = cameras;
    node.SetActive(true);
    w.Step();
    w.log().Clear();
  }

  // A registered camera on a node of its own, with an engine camera.
  RegisteredCamera& Camera(const std::string& name, std::string snapshotEvent = {}, bool crosshair = false) {
    engine::Node& node = w.CreateNode(name);
    node.AddComponent<engine::Camera>();
    auto& camera = node.AddComponent<RegisteredCamera>();
    camera._snapshotSoundEvent = std::move(snapshotEvent);
    camera.showsCrosshair = crosshair;
    return camera;
  }

  // The error lines logged so far, without the caller tag in front.
  std::vector<std::string> Errors() {
    std::vector<std::string> lines;
    for (const auto& entry : w.log().entries) {
      if (entry.level != engine::LogLevel::Error) continue;
      const std::size_t tag = entry.message.find("</b> ");
      lines.push_back(tag == std::string::npos ? entry.message : entry.message.substr(tag + 5));
    }
    return lines;
  }
  // The snapshot playing on the emitter, or "-".
  [[nodiscard]] std::string Snapshot() const { return snapshot->IsPlaying() ? snapshot->eventPath : "-"; }

  engine::testing::HeadlessWorld w;
  Tarnwick::Services::ServiceLocator* locator = nullptr;
  Tarnwick::Services::SceneManagementService* scenes = nullptr;
  SoundService* sound = nullptr;
  engine::audio::SoundEventEmitter* snapshot = nullptr;
  UIManager* ui = nullptr;
  CameraManager* cameras = nullptr;
};

}  // namespace Roadmoor::testing
