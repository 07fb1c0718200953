// A ride frame of the interactable markers: 200 registered interactables in front of and
// behind the player camera, each with a marker; the controller finds the closest, advances
// the blink, places every marker and keeps the selection. Against the floor of a plain loop
// projecting the same 200 points through the same camera matrix and measuring their
// distance to the centre of the view; and against a world frame of as many empty components,
// the engine's own share. Figures are per frame (divide by 200 for one
// interactable), with heap allocations per frame; the goal is none.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/EmptyComponentFrame.h"
#include "engine/core/Log.h"
#include "engine/data/NodeTemplate.h"
#include "engine/render/Camera.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/text/TextTypes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITypes.h"
#include "flow/GameManager.h"
#include "framework/updates/Hubs.h"
#include "interaction/AssetRegistrationAccess.h"
#include "interaction/RegisteredInteractable.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/cameras/RegisteredCamera.h"
#include "ui/UIInteractableController.h"
#include "ui/UIManager.h"
#include "ui/UITypes.h"

namespace {

constexpr int INTERACTABLES = 200;

constexpr const char* MARKER = R"({"nodes": [
  {"id": 1, "name": "Marker", "components": [
    {"type": "engine.RectTransform"}, {"type": "engine.CanvasGroup"}, {"type": "engine.Image"},
    {"type": "Roadmoor.UI.UIInteractableMarkerController", "fields": {"image": {"ref": 1, "component": "engine.Image"}}}]},
  {"id": 2, "name": "Panel", "parent": 1, "components": [
    {"type": "engine.CanvasGroup"}, {"type": "engine.text.TextMesh"},
    {"type": "Roadmoor.UI.UIInteractableTextController", "fields": {"nameText": {"ref": 2, "component": "engine.text.TextMesh"}}}]}
]})";

// A grid of points 2 to 12 m ahead, one in eight behind the camera.
std::vector<engine::Vector3> Points() {
  std::vector<engine::Vector3> points;
  for (int i = 0; i < INTERACTABLES; ++i) {
    const float z = 2.0f + static_cast<float>(i % 10);
    points.push_back({static_cast<float>(i % 20) * 0.4f - 4.0f, static_cast<float>(i / 20) * 0.3f - 1.5f,
                      i % 8 == 7 ? -z : z});
  }
  return points;
}

struct Ride {
  Ride() {
    engine::Log::SetStderrEnabled(false);
    engine::RegisterUITypes();
    engine::text::RegisterTextTypes();
    Roadmoor::UI::RegisterUITypes();
    world.CreateWith<Roadmoor::UpdateManager>("UpdateManager");
    engine::Node& node = world.CreateNode("GameManager");
    node.SetActive(false);
    auto& live = node.AddComponent<Roadmoor::AssetRegistrationAccess>();
    auto& integrity = node.AddComponent<Roadmoor::AssetRegistrationAccess>();
    markers = &node.AddComponent<Roadmoor::UI::UIInteractableController>();
    markers->markerTemplate = std::make_shared<engine::NodeTemplate>(engine::Json::parse(MARKER));
    markers->markerConfig.showInteractableMarkers = true;
    auto& ui = node.AddComponent<Roadmoor::UIManager>();
    ui.interactableController = markers;
    engine::Node& container = world.CreateNode("MarkerContainer");
    container.AddComponent<engine::RectTransform>();
    ui.markerContainer = &container;
    auto& cameras = node.AddComponent<Roadmoor::CameraManager>();
    auto& root = node.AddComponent<Roadmoor::GameManager>();
    root.assetRegistrationAccess = &live;
    root.assetRegistrationAccessIntegrityCheck = &integrity;
    root.uiManager = &ui;
    root.cameraManager = &cameras;
    node.SetActive(true);
    world.Step();
    engine::Node& eye = world.CreateNode("PlayerCamera");
    eye.SetActive(false);
    camera = &eye.AddComponent<engine::Camera>();
    auto& registered = eye.AddComponent<Roadmoor::RegisteredCamera>();
    eye.SetActive(true);
    cameras.SetRegisteredMainCamera(&registered);
    for (const engine::Vector3& point : Points()) {
      engine::Node& object = world.CreateNode("Object");
      object.SetActive(false);
      object.SetPosition(point);
      object.AddComponent<Roadmoor::RegisteredInteractable>();
      object.SetActive(true);
    }
    world.Step(2);
  }

  engine::testing::HeadlessWorld world;
  Roadmoor::UI::UIInteractableController* markers = nullptr;
  engine::Camera* camera = nullptr;
};

void BM_InteractableMarkersFrame(benchmark::State& state) {
  Ride ride;
  if (ride.markers->uiInteractables().size() != INTERACTABLES) state.SkipWithError("markers missing");
  bench::TimeSteadySteps(state, "allocs/frame", [&] { ride.world.Step(); });
  benchmark::DoNotOptimize(ride.markers->closestTuple());
}
BENCHMARK(BM_InteractableMarkersFrame);

// The floor: the same points through the same camera's projection and view matrix, with
// their distance to the centre of the view and the nearest in front.
void BM_PlainProjectionFloor(benchmark::State& state) {
  const std::vector<engine::Vector3> points = Points();
  engine::testing::HeadlessWorld world;
  const engine::Camera& camera = world.CreateWith<engine::Camera>("Camera");
  const engine::Matrix4x4 viewProjection =
      glm::perspectiveLH(glm::radians(camera.fieldOfView), camera.aspect, camera.nearClipPlane, camera.farClipPlane) *
      camera.node().worldToLocalMatrix();
  std::vector<float> distances(points.size());
  bench::TimeSteadySteps(state, "allocs/frame", [&] {
    int closest = -1;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const glm::vec4 clip = viewProjection * glm::vec4(points[i], 1.0f);
      const engine::Vector2 viewport = engine::Vector2(clip.x, clip.y) / clip.w * 0.5f + 0.5f;
      distances[i] = clip.w > 0 ? glm::length(engine::Vector2(0.5f) - viewport) : 3.4028235e38f;
      if (clip.w > 0 && (closest < 0 || distances[i] < distances[closest])) closest = static_cast<int>(i);
    }
    benchmark::DoNotOptimize(closest);
    benchmark::DoNotOptimize(distances.data());
  });
}
BENCHMARK(BM_PlainProjectionFloor);

// The engine's share: a world frame of as many empty components.
void BM_FloorEmptyComponentsOfTheRide(benchmark::State& state) {
  std::size_t count = 0;
  {
    const Ride ride;
    count = bench::ComponentCount();
  }
  bench::TimeEmptyComponentFrames(state, count);
}
BENCHMARK(BM_FloorEmptyComponentsOfTheRide);

}  // namespace
