// A VR frame of the hands and the scene switches: two animated hands reading their four
// controls (gamepad buttons held and released by turns, so the poses keep moving) and writing
// their animators, two ghost triggers writing their hands' materials, the VR event system's
// keeper, and the UI depth test over 50 materials. Against a floor of a plain loop doing the
// same smoothing and the same animator and material writes, in the same binary. Reported per
// frame and as heap allocations per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/input/actions/InputActionAsset.h"
#include "engine/input/actions/InputActionReference.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/testing/AddBeforeWaking.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/EventSystem.h"
#include "vr/OXR_EventSystem.h"
#include "vr/OXR_GhostHand.h"
#include "vr/OXR_GhostHandTrigger.h"
#include "tests/vr/HandAnimatorController.h"
#include "vr/OXR_HandAnimation.h"
#include "vr/OXR_UI.h"
#include "vr/TriggerIntersector.h"

namespace {

using namespace Roadmoor::VR;
using engine::GamepadControl;

constexpr int MATERIALS = 50;

// These four wrappers expose each component's Update as a public Frame, so a benchmark can run
// just that step between two clock readings.
struct BenchHand : OXR_HandAnimation {
  void Frame() { Update(); }
};
struct BenchTrigger : OXR_GhostHandTrigger {
  void Frame() { Update(); }
};
struct BenchEventSystem : OXR_EventSystem {
  void Frame() { Update(); }
};
struct BenchUI : OXR_UI {
  void Frame() { Update(); }
};

// Both benchmarks build this same scene. The measured one drives the components through Frame(),
// while the floor writes straight to the animators and materials collected here.
struct HandsScene {
  HandsScene() {
    engine::Log::SetStderrEnabled(false);
    pad = engine::InputScript::AttachGamepad("Pad", "Gamepad", 3, 0);
    auto map = asset->AddActionMap("Hands");
    // Creates one action on one control and returns a reference that names it by asset, map and
    // action. The map name must stay equal to the one passed to AddActionMap above.
    const auto bind = [&](const char* name, GamepadControl control) {
      auto action = map->AddAction(name, engine::actions::InputAction::Type::Value);
      action->AddBinding({engine::Control::Of(control), {"Gamepad"}});
      auto reference = std::make_shared<engine::actions::InputActionReference>();
      reference->asset = asset;
      reference->actionMap = "Hands";
      reference->actionName = name;
      return reference;
    };
    const auto controller = Roadmoor::testing::MakeHandAnimatorController();
    // Both hands share these six references, so they always read the same input. Press drives
    // Action1 to Action4 only, which leaves Secondary and Stick unpressed for the whole run.
    const auto grip = bind("Grip", GamepadControl::Action1), trigger = bind("Trigger", GamepadControl::Action2),
               touch = bind("TriggerTouch", GamepadControl::Action3), primary = bind("Primary", GamepadControl::Action4),
               secondary = bind("Secondary", GamepadControl::Action5), stick = bind("Stick", GamepadControl::Action6);
    map->Enable();
    for (int h = 0; h < 2; ++h) {
      engine::Node& node = world.CreateNode("Hand");
      auto& animator = node.AddComponent<engine::Animator>();
      animator.SetRuntimeAnimatorController(controller);
      // The fields are filled in through the callback, so they are set before the component wakes.
      // It captures this iteration's locals by reference.
      hands.push_back(&engine::testing::AddBeforeWaking<BenchHand>(node, [&](BenchHand& hand) {
        hand.m_animator = &animator;
        hand.gripButton = grip;
        hand.triggerButton = trigger;
        hand.triggerTouchButton = touch;
        hand.primaryButton = primary;
        hand.secondaryButton = secondary;
        hand.stickButton = stick;
      }));
      auto& mesh = world.CreateNode("Mesh", &node).AddComponent<engine::MeshRenderer>();
      // The renderer needs an entry in its list before material() is asked for one below.
      mesh.sharedMaterials.push_back(std::make_shared<engine::Material>());
      mesh.material()->SetFloat("_Alpha", 1.0f);
      mesh.material()->SetFloat("_AlphaToRim", 0.0f);
      auto& ghost = node.AddComponent<OXR_GhostHand>();
      ghost.meshRenderer = &mesh;
      auto& intersector = node.AddComponent<TriggerIntersector>();
      triggers.push_back(&engine::testing::AddBeforeWaking<BenchTrigger>(node, [&](BenchTrigger& t) {
        t.ghostHand = &ghost;
        t.triggerIntersector = &intersector;
      }));
      // Filled once per pass like hands and triggers, so index h means the same hand in each
      // vector. The floor relies on that when it pairs animators[h] with handMaterials[h].
      animators.push_back(&animator);
      handMaterials.push_back(mesh.material());
    }
    engine::Node& events = world.CreateNode("VREventSystem");
    events.AddComponent<engine::EventSystem>();
    eventSystem = &events.AddComponent<BenchEventSystem>();
    ui = &world.CreateWith<BenchUI>("UI");
    for (int m = 0; m < MATERIALS; ++m) {
      ui->UIMaterials.push_back(std::make_shared<engine::Material>());
      ui->UIMaterials.back()->SetInt(engine::Shader::UI_DEPTH_TEST_PROPERTY, 4);
    }
    // Two whole frames run before either benchmark starts to measure, which keeps start-up work
    // out of the results.
    world.Step(2);
  }

  // Buttons down for four frames, up for four: the poses never settle.
  void Press(long frame) {
    // Frames 0 to 3 hold the buttons, 4 to 7 release them, and frame 8 holds them again. The frame
    // number must not be negative, as a negative remainder would always count as held.
    for (auto control : {GamepadControl::Action1, GamepadControl::Action2, GamepadControl::Action3,
                         GamepadControl::Action4})
      (frame % 8 < 4) ? engine::InputScript::Hold(control, pad) : engine::InputScript::Release(control, pad);
  }

  void Frame() {
    for (BenchHand* hand : hands) hand->Frame();
    for (BenchTrigger* trigger : triggers) trigger->Frame();
    eventSystem->Frame();
    ui->Frame();
  }

  // Declared first, so it is built before the other members and destroyed after them. The raw
  // pointers below refer to objects in this world and are not deleted here.
  engine::testing::HeadlessWorld world;
  std::shared_ptr<engine::actions::InputActionAsset> asset = std::make_shared<engine::actions::InputActionAsset>("Hands");
  int pad = 0;
  std::vector<BenchHand*> hands;
  std::vector<BenchTrigger*> triggers;
  std::vector<engine::Animator*> animators;
  std::vector<engine::Material*> handMaterials;
  BenchEventSystem* eventSystem = nullptr;
  BenchUI* ui = nullptr;
};

void BM_HandsAndSwitchesFrame(benchmark::State& state) {
  HandsScene scene;
  long frame = 0;
  // One pass before the loop keeps the cost and allocations of a first call out of the figures.
  scene.Frame();
  // The input is taken in the engine's own frame step, outside the timed part.
  std::size_t allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The buttons must change before Step, which takes the input in; the other way round, the
    // hands would see each press a frame late.
    scene.Press(frame++);
    scene.world.Step();
    // Read after Press and Step, so their allocations are left out of the difference taken below.
    const std::size_t before = bench::AllocationCount();
    state.ResumeTiming();
    scene.Frame();
    allocations += bench::AllocationCount() - before;
  }
  // The total is averaged over all iterations in floating point, so 3 allocations in 2 frames show
  // as 1.5 rather than 1.
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
  // The first hand's last Flex value, which depends on where in the eight-frame button cycle the
  // run stopped.
  state.counters["flex"] = scene.animators[0]->GetFloat("Flex");
}
BENCHMARK(BM_HandsAndSwitchesFrame);

// Moves state towards value by at most 0.25 without overshooting. From 0 towards 1 it gives 0.25,
// 0.5, 0.75 and 1, so the four held frames are just enough for a full swing; from 0.9 the inner
// min stops it at 1 instead of 1.15.
float FloorSmooth(float value, float state) {
  const float step = 0.25f;
  if (value > state) return std::max(std::min(state + step, value), 0.0f);
  if (value < state) return std::min(std::max(state - step, value), 1.0f);
  return value;
}

void BM_FloorPlainLoop(benchmark::State& state) {
  HandsScene scene;
  // The hashes and the property id are worked out once, so the timed loop does not pay for these
  // lookups.
  const int flex = engine::Animator::StringToHash("Flex"), pinch = engine::Animator::StringToHash("Pinch");
  const int property = engine::Shader::PropertyToID(engine::Shader::UI_DEPTH_TEST_PROPERTY);
  // One row per hand, starting released. Columns 0 and 1 feed Flex and Pinch, 2 and 3 the weights
  // of layers 1 and 2.
  float states[2][4] = {};
  long frame = 0;
  std::size_t allocations = 0;
  for (auto _ : state) {
    // The same untimed frame as the measured benchmark, so both carry its pause.
    state.PauseTiming();
    // The frame number is not advanced here, because the value two lines down must come from the
    // same frame as the button state.
    scene.Press(frame);
    scene.world.Step();
    const float value = (frame++ % 8 < 4) ? 1.0f : 0.0f;
    const std::size_t before = bench::AllocationCount();
    state.ResumeTiming();
    for (int h = 0; h < 2; ++h) {
      float* s = states[h];
      for (int v = 0; v < 4; ++v) s[v] = FloorSmooth(value, s[v]);
      benchmark::DoNotOptimize(s);
      scene.animators[h]->SetFloat(flex, s[0]);
      scene.animators[h]->SetFloat(pinch, s[1]);
      // The weights run opposite to the smoothed values: a state of 0.25 gives 0.75, and a full 1
      // turns the layer off.
      scene.animators[h]->SetLayerWeight(1, 1.0f - s[2]);
      scene.animators[h]->SetLayerWeight(2, 1.0f - s[3]);
      scene.handMaterials[h]->SetFloat("_AlphaToRim", 0.0f);
    }
    // One global write and then one per material, 51 in all, each with the same value. The UI
    // object only lends its material list here; its Frame is not called.
    engine::Shader::SetGlobalInt(property, OXR_UI::CompareFunctionInt);
    for (const auto& material : scene.ui->UIMaterials) material->SetInt(property, OXR_UI::CompareFunctionInt);
    allocations += bench::AllocationCount() - before;
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FloorPlainLoop);

}  // namespace
