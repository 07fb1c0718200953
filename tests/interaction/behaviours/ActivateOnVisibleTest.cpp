/*
 * Checks a behaviour that enables its target scripts when its node comes into view and disables
 * them when it leaves, under cooldown, repeat and no-repeat modes. A test builds the prop through
 * the fixture, moves it before or behind the camera at chosen game times, and compares the on/off
 * trace the lamp leaves. Only real changes of the lamp's enabled state reach that trace, so the
 * lamp's state at the start decides what the first toggle records.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/testing/HeadlessWorld.h"
#include "interaction/behaviours/ActivateOnVisible.h"
#include "tests/interaction/RideRoot.h"

namespace Roadmoor {
namespace {

using testing::Spawn;

class Lamp : public engine::Component {
 public:
  // Null until Prop() sets it, so enabling or disabling the lamp before that leaves no entry.
  std::vector<std::string>* trace = nullptr;

 protected:
  void OnEnable() override {
    if (trace) trace->push_back("on");
  }
  void OnDisable() override {
    if (trace) trace->push_back("off");
  }
};

// A prop that switches a lamp, shown to the camera or hidden from it by its place; frames of
// 0.25 s.
class ActivateOnVisibleTest : public ::testing::Test {
 protected:
  ActivateOnVisible& Prop(ActivateOnVisible::RepeatMode mode, float cooldown) {
    lamp.trace = &trace;
    return Spawn<ActivateOnVisible>(world, "Scarecrow", [&](ActivateOnVisible& a) {
      a.node().AddComponent<engine::MeshRenderer>();
      a.node().SetPosition(hidden);
      a.targetingMode = ActivateOnVisible::TargetingMode::script;
      // The null slot checks that an empty entry in the list is passed over.
      a.targetScripts = {&lamp, nullptr};
      a.deactivateOnInvisible = true;
      a.repeatMode = mode;
      a.cooldown = cooldown;
    });
  }
  // Moves the prop into or out of view so that the frame ending at that game time sees it.
  void ShowAt(ActivateOnVisible& prop, double seconds, bool shown) {
    while (world.world().time().time < seconds - 0.375) world.Step();
    prop.node().SetPosition(shown ? inView : hidden);
    world.Step();
  }

  std::vector<std::string> trace;  // outlives the lamp
  engine::testing::HeadlessWorld world{{.headlessStep = 0.25}};
  engine::Camera& camera = world.CreateWith<engine::Camera>("Camera");
  Lamp& lamp = world.CreateWith<Lamp>("Lamp");
  const engine::Vector3 inView{0, 0, 10};
  const engine::Vector3 hidden{0, 0, -10};
};

TEST_F(ActivateOnVisibleTest, ACooldownCountsFromTheStartAndFromEachToggle) {
  // Starts the lamp off, so that the first activation is a change the trace can show.
  lamp.SetEnabled(false);
  ActivateOnVisible& prop = Prop(ActivateOnVisible::RepeatMode::cooldown, 5.0f);
  ShowAt(prop, 1, true);
  ShowAt(prop, 2, false);
  EXPECT_TRUE(trace.empty()) << "nothing in the first 5 s";

  ShowAt(prop, 6, true);
  ShowAt(prop, 7, false);
  ShowAt(prop, 8, true);
  EXPECT_EQ(trace, std::vector<std::string>{"on"}) << "once within the cooldown";
  // The timer holds the game time of the last toggle; the refused changes at 7 and 8 did not move
  // it.
  EXPECT_FLOAT_EQ(prop.cdTimer, 6.0f);

  // Second 12 is 6 s after the toggle at 6, past the 5 s cooldown.
  ShowAt(prop, 12, false);
  EXPECT_EQ(trace, (std::vector<std::string>{"on", "off"}));
}

TEST_F(ActivateOnVisibleTest, RepeatingTogglesEveryTimeAndNoRepeatStopsOnceSwitchedOff) {
  for (const auto mode : {ActivateOnVisible::RepeatMode::repeat, ActivateOnVisible::RepeatMode::noRepeat}) {
    SCOPED_TRACE(static_cast<int>(mode));
    trace.clear();
    ActivateOnVisible& prop = Prop(mode, 0.0f);
    // Shown, hidden, shown, hidden, one second apart.
    for (int i = 0; i < 4; ++i) ShowAt(prop, world.world().time().time + 1, i % 2 == 0);
    if (mode == ActivateOnVisible::RepeatMode::repeat) {
      EXPECT_EQ(trace,
                (std::vector<std::string>{"off", "on", "off"}));  // the lamp was on: the first is no change
    } else {
      EXPECT_EQ(trace, std::vector<std::string>{"off"});
      EXPECT_FALSE(prop.enabled());
    }
    // Both modes must begin with a lit lamp. The "on" this records is cleared at the top of the
    // next pass.
    lamp.SetEnabled(true);
    engine::Object::Destroy(&prop.node());
  }
}

TEST(ActivateOnVisibleSetupTest, WithoutARendererItSaysItWillNeverBeVisible) {
  engine::testing::HeadlessWorld world;
  world.CreateWith<ActivateOnVisible>("Signpost");
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(world.log().Contains("Signpost has no renderer"));
}

}  // namespace
}  // namespace Roadmoor
