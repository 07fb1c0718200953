#pragma once
// A ride root for the interface root's tests: the general hub, the input service with a
// catalogue of fake buttons the test presses, and a ride root (registry, pause model,
// cameras, UIManager) read from a scene as the game's are. Menus are made in code; the ride
// root's start (the UIManager's Init) has run when the fixture is made.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/SceneFile.h"
#include "engine/testing/HeadlessWorld.h"
#include "flow/GameManager.h"
#include "flow/RideRootTypes.h"
#include "framework/services/ServiceLocator.h"
#include "framework/updates/Hubs.h"
#include "input/IPlayerActionSet.h"
#include "input/InputService.h"
#include "input/RoadmoorPlayerActions.h"
#include "input/testing/UnboundPlayerActions.h"
#include "interaction/InteractionTypes.h"
#include "presentation/PresentationTypes.h"
#include "ui/MenuOverlayBase.h"
#include "ui/UIManager.h"
#include "ui/UITypes.h"
#include "ui/pause/PauseMenuController.h"
#include "vr/OXR.h"

namespace Roadmoor::testing {

// A button the test presses: each flag holds until the test clears it.
struct FakeButton : IPlayerAction {
  [[nodiscard]] bool WasPressed() const override { return wasPressed; }
  [[nodiscard]] bool IsPressed() const override { return false; }
  [[nodiscard]] bool WasReleased() const override { return wasReleased; }
  [[nodiscard]] bool IsEnabled() const override { return enabled; }
  [[nodiscard]] bool HasBindings() const override { return true; }
  bool wasPressed = false, wasReleased = false, enabled = true;
};

// Switches the fakes and records which actions had their state cleared.
struct FakeActionSet : IPlayerActionSet {
  [[nodiscard]] bool IsEnabled() const override { return true; }
  [[nodiscard]] InputDeviceClass LastDeviceClass() const override { return InputDeviceClass::Unknown; }
  [[nodiscard]] InputDeviceStyle LastDeviceStyle() const override { return InputDeviceStyle::Unknown; }
  void Init() override {}
  void Deinit() override {}
  void EnablePlayerAction(IPlayerAction* action, bool state) override {
    if (auto* button = dynamic_cast<FakeButton*>(action)) button->enabled = state;
  }
  void ClearInputState(IPlayerAction* action) override { cleared.push_back(action); }
  void ClearAllInputState() override {}
  std::vector<IPlayerAction*> cleared;
};

// Every button a FakeButton.
class FakeActions : public UnboundPlayerActions {
 public:
  FakeActions() {
    masterActionSet = set;
    for (const auto& entry : ButtonActionTable()) this->*entry.field = std::make_shared<FakeButton>();
  }
  static FakeButton& Of(const Button& button) { return static_cast<FakeButton&>(*button); }
  // The input mode the groups' switches show.
  [[nodiscard]] std::string Mode() const {
    const bool look = Of(interaction).enabled, navigation = Of(navigationSubmit).enabled,
               lookAt = Of(lookAtEnableRotation).enabled;
    if (look) return "Gameplay";
    if (lookAt) return "LookAt";
    return navigation ? "Menu" : "None";
  }
  std::shared_ptr<FakeActionSet> set = std::make_shared<FakeActionSet>();
};

// Records its hooks as "<name>.<hook>".
class RecordingMenu : public MenuOverlayBase {
 public:
  std::vector<std::string>* calls = nullptr;
  void OnPush() override { Record("OnPush"); }
  void OnPop() override {
    MenuOverlayBase::OnPop();
    Record("OnPop");
  }
  void OnUpdate() override { Record("OnUpdate"); }

 private:
  void Record(const char* hook) {
    if (calls) calls->push_back(node().name() + "." + hook);
  }
};

inline constexpr const char* RIDE_ROOT = R"({"nodes": [
  {"id": 1, "name": "GameManager", "components": [
    {"type": "Roadmoor.AssetRegistrationAccess"},
    {"type": "Roadmoor.PauseManager", "fields": {"_autoPauseMode": "None"}},
    {"type": "Roadmoor.CameraManager"},
    {"type": "Roadmoor.UIManager"},
    {"type": "Roadmoor.GameManager", "fields": {
      "assetRegistrationAccess": {"ref": 1, "component": "Roadmoor.AssetRegistrationAccess"},
      "assetRegistrationAccessIntegrityCheck": {"ref": 2, "component": "Roadmoor.AssetRegistrationAccess"},
      "uiManager": {"ref": 1, "component": "Roadmoor.UIManager"},
      "cameraManager": {"ref": 1, "component": "Roadmoor.CameraManager"},
      "_pauseManager": {"ref": 1, "component": "Roadmoor.PauseManager"}}}]},
  {"id": 2, "name": "IntegrityCheckRegistry", "parent": 1, "components": [{"type": "Roadmoor.AssetRegistrationAccess"}]}
]})";

class UIManagerTest : public ::testing::Test {
 protected:
  // Without `withHub` pushes and pops land at once.
  explicit UIManagerTest(bool withHub = true) {
    if (withHub) hub = &world.CreateWith<UpdateManager>("UpdateManager");
    locator.Register(input);
    input.SetPlayerActions(&actions);
    RegisterInteractionTypes();
    RegisterRideRootTypes();
    RegisterPresentationTypes();
    UI::RegisterUITypes();
    engine::SceneReader reader(world.world().activeScene(), "Ride");
    reader.Parse(RIDE_ROOT);
    reader.Step(SIZE_MAX);
    reader.Activate();
    root = GameManager::Instance();
    ui = root->UIManager();
    pauseMenu = &Menu<PauseMenuController>("PauseMenu");
    ui->pauseMenuController = pauseMenu;
    world.Step();  // the ride root's start
  }
  ~UIManagerTest() override { VR::OXR::enabled = false; }

  // An inactive menu; the setup runs before it wakes.
  template <class T = RecordingMenu, class Setup>
  T& Menu(std::string name, Setup&& setup) {
    engine::Node& node = world.CreateNode(std::move(name));
    node.SetActive(false);
    auto& menu = node.AddComponent<T>();
    if constexpr (std::is_same_v<T, RecordingMenu>) menu.calls = &calls;
    setup(menu);
    return menu;
  }
  template <class T = RecordingMenu>
  T& Menu(std::string name) {
    return Menu<T>(std::move(name), [](T&) {});
  }

  // Presses the button for one call of the per-frame step.
  void Press(const RoadmoorPlayerActions::Button& button) {
    FakeActions::Of(button).wasPressed = true;
    ui->OnUpdate();
    FakeActions::Of(button).wasPressed = false;
  }
  PauseManager& pause() { return *GameManager::pauseManager(); }

  engine::testing::HeadlessWorld world;
  UpdateManager* hub = nullptr;
  Tarnwick::Services::ServiceLocator& locator = world.CreateWith<Tarnwick::Services::ServiceLocator>("Locator");
  InputService& input = world.CreateWith<InputService>("InputService");
  FakeActions& actions = world.CreateWith<FakeActions>("Actions");
  GameManager* root = nullptr;
  UIManager* ui = nullptr;
  PauseMenuController* pauseMenu = nullptr;
  std::vector<std::string> calls;
  engine::CaptureSink log;
};

}  // namespace Roadmoor::testing
