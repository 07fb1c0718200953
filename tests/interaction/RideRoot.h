#pragma once
// A ride root for the registry tests: the two registries and a pause manager that keeps
// its All list and pauses and resumes it, installed as the ride root installs them.
#include <algorithm>
#include <vector>

#include "engine/testing/HeadlessWorld.h"
#include "framework/updates/IPausable.h"
#include "interaction/SceneObjectRegistry.h"

namespace Roadmoor::testing {

class FakePauseManager : public engine::Component {
 public:
  enum class PauseMode { None, HardPause, SoftPause, All };

  void RegisterPausable(IPausable* pausable, PauseMode mode) {
    if (mode == PauseMode::All && std::find(all.begin(), all.end(), pausable) == all.end())
      all.push_back(pausable);
  }
  void UnregisterPausable(IPausable* pausable, PauseMode mode) {
    if (mode == PauseMode::All) std::erase(all, pausable);
  }
  void EnterPause() {
    for (IPausable* p : all) p->OnPause();
  }
  void ExitPause() {
    for (IPausable* p : all) p->OnResume();
  }

  std::vector<IPausable*> all;
};

class RideRoot {
 public:
  explicit RideRoot(engine::testing::HeadlessWorld& world)
      : node(world.CreateNode("GameManager")),
        live(node.AddComponent<AssetRegistrationAccess>()),
        integrityCheck(node.AddComponent<AssetRegistrationAccess>()),
        pauseManager(node.AddComponent<FakePauseManager>()) {
    SceneObjectRegistry::Init(&pauseManager, &live, &integrityCheck);
  }

  engine::Node& node;
  AssetRegistrationAccess& live;
  AssetRegistrationAccess& integrityCheck;
  FakePauseManager& pauseManager;
};

// Adds T to a new node with its editor fields set before its creation hook runs.
template <class T, class Setup>
T& Spawn(engine::testing::HeadlessWorld& world, const std::string& name, Setup&& setup,
         engine::Node* parent = nullptr) {
  engine::Node& node = world.CreateNode(name, parent);
  node.SetActive(false);
  T& component = node.template AddComponent<T>();
  setup(component);
  node.SetActive(true);
  return component;
}

template <class T>
T& Spawn(engine::testing::HeadlessWorld& world, const std::string& name, engine::Node* parent = nullptr) {
  return Spawn<T>(
      world, name, [](T&) {}, parent);
}

}  // namespace Roadmoor::testing
