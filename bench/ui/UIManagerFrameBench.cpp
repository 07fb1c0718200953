// A ride frame of the interface root: the general hub runs the UIManager's per-frame step
// (buttons read, interaction gate, the top menu's OnUpdate) with one menu on the stack and
// nothing pending, while 20 canvas groups fade in linearly. Against the floor of a plain
// loop doing the same 20 alpha steps and the same flag reads. Figures are per frame, with
// heap allocations per frame; the goal is none.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/services/ServiceLocator.h"
#include "framework/updates/Hubs.h"
#include "input/IPlayerAction.h"
#include "input/InputService.h"
#include "input/RoadmoorPlayerActions.h"
#include "input/testing/UnboundPlayerActions.h"
#include "ui/MenuOverlayBase.h"
#include "ui/UIManager.h"
#include "ui/faders/FadeAlpha.h"

namespace {

constexpr int FADES = 20;
// Long enough that no fade ends during a run.
constexpr float FADE_SECONDS = 1.0e6f;

struct IdleButton : Roadmoor::IPlayerAction {
  [[nodiscard]] bool WasPressed() const override { return false; }
  [[nodiscard]] bool IsPressed() const override { return false; }
  [[nodiscard]] bool WasReleased() const override { return false; }
  [[nodiscard]] bool IsEnabled() const override { return true; }
  [[nodiscard]] bool HasBindings() const override { return true; }
};

// The buttons the per-frame step reads; no back-end.
class IdleActions : public Roadmoor::testing::UnboundPlayerActions {
 public:
  IdleActions() {
    for (Button* button : {&cancel, &navigationCancel, &pause, &interaction}) *button = std::make_shared<IdleButton>();
  }
};

struct Ride {
  Ride() {
    engine::Log::SetStderrEnabled(false);
    world.CreateWith<Roadmoor::UpdateManager>("UpdateManager");
    auto& locator = world.CreateWith<Tarnwick::Services::ServiceLocator>("Locator");
    auto& input = world.CreateWith<Roadmoor::InputService>("InputService");
    locator.Register(input);
    input.SetPlayerActions(&world.CreateWith<IdleActions>("Actions"));
    ui = &world.CreateWith<Roadmoor::UIManager>("UI");
    world.Step();
    ui->Init();
    ui->StartUpdating();
    engine::Node& menuNode = world.CreateNode("Menu");
    menuNode.SetActive(false);
    ui->PushMenu(&menuNode.AddComponent<Roadmoor::MenuOverlayBase>(), true);
    for (int i = 0; i < FADES; ++i) {
      engine::Node& node = world.CreateNode("Fade");
      auto& group = node.AddComponent<engine::CanvasGroup>();
      group.alpha = 0.0f;
      node.AddComponent<Tarnwick::UI::FadeAlpha>().FadeIn(nullptr, FADE_SECONDS, false);
      groups.push_back(&group);
    }
  }

  engine::testing::HeadlessWorld world;
  Roadmoor::UIManager* ui = nullptr;
  std::vector<engine::CanvasGroup*> groups;
};

void BM_UIManagerFrameWithFades(benchmark::State& state) {
  Ride ride;
  bench::TimeSteadySteps(state, "allocs/frame", [&] { ride.world.Step(); });
  benchmark::DoNotOptimize(ride.groups.front()->alpha);
}
BENCHMARK(BM_UIManagerFrameWithFades);

// The floor: the same alpha steps and the per-frame step's flag reads in a plain loop.
void BM_PlainAlphaStepsFloor(benchmark::State& state) {
  std::array<float, FADES> alphas{};
  IdleButton cancel, navigationCancel, pause, interaction;
  const std::array<const Roadmoor::IPlayerAction*, 4> buttons{&cancel, &navigationCancel, &pause, &interaction};
  const float step = 1.0f / (FADE_SECONDS + 0.001f);
  const float deltaTime = 1.0f / 72.0f;
  bench::TimeSteadySteps(state, "allocs/frame", [&] {
    bool any = false;
    for (const auto* button : buttons) any |= button->WasPressed() || button->WasReleased();
    benchmark::DoNotOptimize(any);
    for (float& alpha : alphas) alpha = std::clamp(alpha + step * deltaTime, 0.0f, 1.0f);
    benchmark::DoNotOptimize(alphas);
  });
}
BENCHMARK(BM_PlainAlphaStepsFloor);

}  // namespace
