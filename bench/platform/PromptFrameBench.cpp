// A steady frame of the save-conflict prompt while it shows with panel A highlighted and no
// input (the actions read, the highlighted keep button selected again), plus an initialised
// access point's per-frame check. Against the floor of a plain loop reading the same actions
// through the same catalogue. Only the two components' per-frame work is timed, not the
// engine's frame around it. Figures are per frame, with heap allocations per frame; the goal
// is none.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/testing/AddBeforeWaking.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "framework/services/ServiceLocator.h"
#include "input/IPlayerActionTwoAxis.h"
#include "input/InputService.h"
#include "input/testing/UnboundPlayerActions.h"
#include "platform/CloudSavePromptController.h"
#include "platform/GameCenterAccessPointController.h"
#include "platform/SaveVersionPanel.h"

namespace {

struct IdleButton : virtual Roadmoor::IPlayerAction {
  [[nodiscard]] bool WasPressed() const override { return false; }
  [[nodiscard]] bool IsPressed() const override { return false; }
  [[nodiscard]] bool WasReleased() const override { return false; }
  [[nodiscard]] bool IsEnabled() const override { return true; }
  [[nodiscard]] bool HasBindings() const override { return true; }
};
struct IdleStick : IdleButton, Roadmoor::IPlayerActionTwoAxis {
  [[nodiscard]] engine::Vector2 Value() const override { return engine::Vector2(0.0f); }
};

// The actions the prompt reads; no back-end.
class IdleActions : public Roadmoor::testing::UnboundPlayerActions {
 public:
  IdleActions() {
    for (Button* button : {&navigationMoveLeft, &navigationMoveRight, &navigationSubmit, &interaction})
      *button = std::make_shared<IdleButton>();
    cameraLook = std::make_shared<IdleStick>();
    navigationMove = std::make_shared<IdleStick>();
  }
};

// The per-frame hooks, callable without the engine's frame.
struct TimedPrompt : Roadmoor::CloudSavePromptController {
  using CloudSavePromptController::Update;
};
struct TimedAccessPoint : Roadmoor::GameCenterAccessPointController {
  using GameCenterAccessPointController::Update;
};

struct Prompt {
  Prompt() {
    engine::Log::SetStderrEnabled(false);
    auto& locator = world.CreateWith<Tarnwick::Services::ServiceLocator>("Locator");
    auto& input = world.CreateWith<Roadmoor::InputService>("InputService");
    locator.Register(input);
    input.SetPlayerActions(&actions);
    world.CreateWith<engine::EventSystem>("EventSystem");
    engine::Node& root = world.CreateNode("Prompt");
    for (Roadmoor::SaveVersionPanel** panel : {&a, &b}) {
      engine::Node& n = world.CreateNode("Panel", &root);
      auto& keep = world.CreateNode("Keep", &n).AddComponent<engine::Button>();
      *panel = &engine::testing::AddBeforeWaking<Roadmoor::SaveVersionPanel>(
          n, [&keep](Roadmoor::SaveVersionPanel& p) { p.keepButton = &keep; });
    }
    prompt = &engine::testing::AddBeforeWaking<TimedPrompt>(root, [this](TimedPrompt& p) {
      p.panelA = a;
      p.panelB = b;
    });
    prompt->Display(Tarnwick::Persistence::SaveGameData(3), Tarnwick::Persistence::SaveGameData(3), nullptr);
    prompt->hasHighlight = true;
    accessPoint = &world.CreateWith<TimedAccessPoint>("AccessPoint");
    accessPoint->Init();
    world.Step();
  }

  engine::testing::HeadlessWorld world;
  IdleActions& actions = world.CreateWith<IdleActions>("Actions");
  Roadmoor::SaveVersionPanel* a = nullptr;
  Roadmoor::SaveVersionPanel* b = nullptr;
  TimedPrompt* prompt = nullptr;
  TimedAccessPoint* accessPoint = nullptr;
};

void BM_PromptNavigationAndAccessPointFrame(benchmark::State& state) {
  Prompt p;
  bench::TimeSteadySteps(state, "allocs/frame", [&] {
    p.prompt->Update();
    p.accessPoint->Update();
  });
  benchmark::DoNotOptimize(p.prompt->highlightedPanel);
}
BENCHMARK(BM_PromptNavigationAndAccessPointFrame);

// The floor: the same actions read through the same catalogue in a plain loop.
void BM_PlainActionReadsFloor(benchmark::State& state) {
  Prompt p;
  const IdleActions& actions = p.actions;
  bench::TimeSteadySteps(state, "allocs/frame", [&] {
    const float lookX = actions.cameraLook->Value().x;
    const bool left = actions.navigationMoveLeft->WasPressed() || lookX < 0.0f;
    const bool right = actions.navigationMoveRight->WasPressed() || lookX > 0.0f;
    const bool keep = actions.navigationSubmit->IsPressed() || actions.interaction->IsPressed();
    benchmark::DoNotOptimize(left);
    benchmark::DoNotOptimize(right);
    benchmark::DoNotOptimize(keep);
  });
}
BENCHMARK(BM_PlainActionReadsFloor);

}  // namespace
