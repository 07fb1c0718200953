#pragma once
// A close-up scene for the selection kit and the puzzles played through it: a ride root with
// its pause manager, the input service on a dummy device layer whose last source the test
// sets, fake interaction and stick actions, the selection camera at the origin looking along
// +z, and the kit's input manager. Pieces are placed by their pivot (x across, y in units of
// the screen width, as the kit measures them) ten metres in front of the camera.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/data/SceneFile.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/testing/HeadlessWorld.h"
#include "flow/GameManager.h"
#include "flow/RideRootTypes.h"
#include "framework/services/ServiceLocator.h"
#include "framework/updates/Hubs.h"
#include "input/CursorUtil.h"
#include "input/InputService.h"
#include "input/dummy/InputMiddleware_Dummy.h"
#include "interaction/InteractionTypes.h"
#include "narrative/NarrativeSystemManager.h"
#include "narrative/NarrativeTypes.h"
#include "presentation/PresentationTypes.h"
#include "puzzles/PuzzleTypes.h"
#include "puzzles/selection/ZETOInputManager.h"
#include "puzzles/selection/ZETOSelectable.h"
#include "puzzles/selection/ZETOSelectablesController.h"
#include "tests/ui/UIManagerTestSupport.h"
#include "ride/RegisteredCarController.h"
#include "ride/RideTypes.h"
#include "ui/UITypes.h"

namespace Roadmoor::testing {

struct FakeStick : IPlayerActionTwoAxis {
  [[nodiscard]] engine::Vector2 Value() const override { return value; }
  [[nodiscard]] bool WasPressed() const override { return false; }
  [[nodiscard]] bool IsPressed() const override { return false; }
  [[nodiscard]] bool WasReleased() const override { return false; }
  [[nodiscard]] bool IsEnabled() const override { return true; }
  [[nodiscard]] bool HasBindings() const override { return true; }
  engine::Vector2 value{0.0f};
};

// Records the events of selectables as "<name> <event>".
struct EventLog {
  void Watch(ZETOSelectable& s) {
    const std::string name = s.node().name();
    const auto add = [&](engine::BoundEvent<>& e, const char* what) {
      e.AddListener(engine::Delegate<void()>([this, name, what] { entries.push_back(name + " " + what); }));
    };
    add(s.onClicked, "clicked");
    add(s.onHoverEnter, "hover enter");
    add(s.onHoverExit, "hover exit");
    add(s.onSelectionEnter, "selection enter");
    add(s.onSelectionExit, "selection exit");
  }
  std::vector<std::string> entries;
};

// The ride root with its narrative hub and the player's car.
inline constexpr const char* CLOSE_UP_RIDE_ROOT = R"({"nodes": [
  {"id": 1, "name": "GameManager", "components": [
    {"type": "Roadmoor.AssetRegistrationAccess"},
    {"type": "Roadmoor.PauseManager", "fields": {"_autoPauseMode": "None"}},
    {"type": "Roadmoor.NarrativeSystemManager"},
    {"type": "Roadmoor.GameManager", "fields": {
      "assetRegistrationAccess": {"ref": 1, "component": "Roadmoor.AssetRegistrationAccess"},
      "assetRegistrationAccessIntegrityCheck": {"ref": 2, "component": "Roadmoor.AssetRegistrationAccess"},
      "narrativeSystemManager": {"ref": 1, "component": "Roadmoor.NarrativeSystemManager"},
      "_carManager": {"ref": 3, "component": "Roadmoor.Car.CarManager"},
      "_pauseManager": {"ref": 1, "component": "Roadmoor.PauseManager"}}}]},
  {"id": 2, "name": "IntegrityCheckRegistry", "parent": 1, "components": [{"type": "Roadmoor.AssetRegistrationAccess"}]},
  {"id": 3, "name": "Cars", "parent": 1,
   "components": [{"type": "Roadmoor.Car.CarManager", "fields": {"_playerCarName": "PlayerCar"}}]},
  {"id": 4, "name": "PlayerCar", "position": [5, 0, 7],
   "components": [
     {"type": "Roadmoor.Car.CarSpeedController"},
     {"type": "Roadmoor.Car.RegisteredCarController", "fields": {
       "_carSpeedController": {"ref": 4, "component": "Roadmoor.Car.CarSpeedController"},
       "_autoInit": true}}]}
]})";

class CloseUpTest : public ::testing::Test {
 protected:
  static constexpr float DEPTH = 10.0f;

  CloseUpTest() {
    RegisterInteractionTypes();
    RegisterNarrativeTypes();
    RegisterRideTypes();
    RegisterRideRootTypes();
    RegisterPresentationTypes();
    RegisterPuzzleTypes();
    UI::RegisterUITypes();
    engine::SceneReader reader(world.world().activeScene(), "Ride");
    reader.Parse(CLOSE_UP_RIDE_ROOT);
    reader.Step(SIZE_MAX);
    reader.Activate();
    locator.Register(input);
    input.SetInputMiddleware(&middleware);
    input.SetPlayerActions(&actions);
    actions.cameraLook = stick;
    Source(InputSource::Mouse);
    inputManager.selectionCamera = &camera;
    inputManager.selectionActive = true;
  }
  ~CloseUpTest() override { CursorUtil::_cursorState_ZETO = false; }

  NarrativeSystemManager& Hub() { return *GameManager::Instance()->NarrativeSystemManager(); }
  // Records the narrative events of these names as they are handled.
  void Listen(std::initializer_list<std::string> names) {
    for (const std::string& name : names)
      Hub().eventSystem.RegisterAction(name, EventCallback([this](const std::string& e) { heard.push_back(e); }));
  }

  void Source(InputSource source) { middleware.LastInputSource = source; }
  FakeButton& Interaction() { return FakeActions::Of(actions.interaction); }

  // The world position whose pivot is at p.
  [[nodiscard]] engine::Vector3 AtPivot(engine::Vector2 p) const {
    const float halfHeight = DEPTH * std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    const float halfWidth = halfHeight * camera.aspect;
    const float vy = p.y * static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    return {(p.x * 2.0f - 1.0f) * halfWidth, (vy * 2.0f - 1.0f) * halfHeight, DEPTH};
  }
  // The screen point in pixels of a pivot.
  [[nodiscard]] engine::Vector2 ScreenOf(engine::Vector2 p) const {
    const engine::Vector3 s = camera.WorldToScreenPoint(AtPivot(p));
    return {s.x, s.y};
  }

  // A piece T with a box collider at the pivot; `setup` runs before it wakes.
  template <class T = ZETOSelectable, class Setup>
  T& Piece(const std::string& name, engine::Vector2 pivot, Setup&& setup) {
    engine::Node& node = world.CreateNode(name);
    node.SetActive(false);
    node.SetPosition(AtPivot(pivot));
    node.AddComponent<engine::BoxCollider>().size = engine::Vector3(0.2f);
    T& piece = node.AddComponent<T>();
    piece._interactable = true;
    setup(piece);
    node.SetActive(true);
    return piece;
  }
  template <class T = ZETOSelectable>
  T& Piece(const std::string& name, engine::Vector2 pivot) {
    return Piece<T>(name, pivot, [](T&) {});
  }
  // Made after the pieces: the group is fixed at its creation.
  ZETOSelectablesController& Controller(std::string layer = "Default") {
    engine::Node& node = world.CreateNode("Controller");
    node.SetActive(false);
    auto& controller = node.AddComponent<ZETOSelectablesController>();
    controller.layerMaskName = std::move(layer);
    controller.rayDistance = 100.0f;
    node.SetActive(true);
    return controller;
  }
  // The centre of the view in pivot units.
  [[nodiscard]] static engine::Vector2 Centre() {
    return {0.5f, 0.5f * static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width())};
  }

  engine::testing::HeadlessWorld world;
  Tarnwick::Services::ServiceLocator& locator = world.CreateWith<Tarnwick::Services::ServiceLocator>("Locator");
  InputService& input = world.CreateWith<InputService>("InputService");
  InputMiddleware_Dummy& middleware = world.CreateWith<InputMiddleware_Dummy>("Devices");
  FakeActions& actions = world.CreateWith<FakeActions>("Actions");
  std::shared_ptr<FakeStick> stick = std::make_shared<FakeStick>();
  UpdateManager& hub = world.CreateWith<UpdateManager>("UpdateManager");
  engine::Camera& camera = world.CreateWith<engine::Camera>("SelectionCamera");
  ZETOInputManager& inputManager = world.CreateWith<ZETOInputManager>("ZETOInputManager");
  std::vector<std::string> heard;
};

}  // namespace Roadmoor::testing
