// The input service on fake layers: start-up, platform resolution, navigation events and the
// navigation type that follows the device used last.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputTestSupport.h"
#include "engine/core/Time.h"
#include "engine/testing/HeadlessWorld.h"
#include "framework/services/InitServiceQueue.h"
#include "framework/services/ServiceLocator.h"
#include "input/CursorUtil.h"
#include "input/InputService.h"
#include "input/dummy/InputMiddleware_Dummy.h"
#include "input/dummy/RoadmoorPlayerActions_Dummy.h"
#include "vr/OXR.h"

namespace Roadmoor::testing {
namespace {

// A device layer whose start and end take frames and time.
struct SlowMiddleware : SpyMiddleware {
  // The frame number is taken after the wait, so a test can tell whether the service registered in
  // the very frame the layer was ready.
  engine::Routine Init() override {
    co_await engine::Frames(2);
    initEnded = engine::Time::frameCount();
  }
  // The flag is set only after three frames and a one second wait, so it stays false if the caller
  // drops the routine at its first suspension.
  engine::Routine Deinit() override {
    co_await engine::Frames(3);
    co_await engine::WaitSeconds(1.0);
    deinitEnded = true;
  }
  int initEnded = -1;
  bool deinitEnded = false;
};

// The world starts empty. A test either calls `Started` for a running service or makes the parts
// itself when their order, or the lack of one, is what it checks.
class InputServiceTest : public ::testing::Test {
 protected:
  // `isAwoken` is static, so a value left by an earlier test would break the check that it is
  // false before the first frame.
  void SetUp() override { InputService::isAwoken = false; }
  // Also static. The platform cases turn it on, and a later test that resolves a platform must not
  // inherit it.
  void TearDown() override { VR::OXR::enabled = false; }

  // A service over a spy layer and a fake catalogue found in the scene, started and run
  // until initialised.
  InputService& Started(GameInputPlatform platform = GameInputPlatform::MouseKeyboardGamepad) {
    layer = &w.CreateWith<SpyMiddleware>("Layer");
    actions = &w.CreateWith<FakePlayerActions>("Actions");
    auto& service = w.CreateWith<InputService>("InputService");
    service._gameInputPlatform = platform;
    service.InitService();
    for (int i = 0; i < 5 && !service.IsInitialized(); ++i) w.Step();
    // The function returns a value, so the fatal ASSERT_TRUE cannot be used here. A failed start
    // is reported and the test carries on.
    EXPECT_TRUE(service.IsInitialized());
    return service;
  }

  // Adds one listener for each event, which appends a short name to `events`. Comparing the whole
  // list then checks order, repeats and absence together. All recorded services write to the same
  // list, so a test with two of them sees the sum.
  void Record(InputService& s) {
    const auto on = [this](engine::Event<>& e, std::string name) {
      e += engine::Event<>::Listener([this, name] { events.push_back(name); });
    };
    on(s.onNavigationMovePressed, "MovePressed");
    on(s.onNavigationMoveReleased, "MoveReleased");
    on(s.onNavigationSubmitPressed, "SubmitPressed");
    on(s.onNavigationSubmitReleased, "SubmitReleased");
    on(s.onNavigationCancelPressed, "CancelPressed");
    on(s.onNavigationCancelReleased, "CancelReleased");
    on(s.onSwitchedToPointerNavigation, "Pointer");
    on(s.onSwitchedToGamepadNavigation, "Gamepad");
  }

  // Needs `Started` to have run, since that sets `actions` and fills its fields. Nothing resets
  // the flags after a frame, so both edges are reported again in each later step until a test
  // clears them.
  void PressAndRelease(std::initializer_list<const char*> fields) {
    for (const char* f : fields) {
      actions->Fake(f).wasPressed = true;
      actions->Fake(f).wasReleased = true;
    }
  }

  engine::testing::HeadlessWorld w;
  SpyMiddleware* layer = nullptr;
  FakePlayerActions* actions = nullptr;
  std::vector<std::string> events;
};

// `set` is what the service is configured with and `resolved` what it should report after
// start-up. `bindings` lists the device bindings in the order they are added.
struct PlatformCase {
  GameInputPlatform set;
  bool vr;
  GameInputPlatform resolved;
  std::vector<std::string> bindings;
  bool touch, mouse, navigation;
};

class InputServicePlatform : public InputServiceTest, public ::testing::WithParamInterface<PlatformCase> {};

TEST_P(InputServicePlatform, ResolvesThePlatformAndSetsUpTheLayers) {
  const auto& c = GetParam();
  // Has to come before `Started`, because the platform is resolved and its bindings are added
  // during start-up.
  VR::OXR::enabled = c.vr;
  auto& service = Started(c.set);
  EXPECT_EQ(service.GameInputPlatform(), c.resolved);
  EXPECT_EQ(service.GameInputPlatformSupport().GameInputPlatform, c.resolved);
  std::vector<std::string> bindings;
  // The trace also holds steps that belong to no device. They are dropped so that the expected
  // lists name device bindings alone.
  for (const auto& step : actions->trace)
    if (step != "CreateActions" && step != "Skip" && step != "Finalize") bindings.push_back(step);
  EXPECT_EQ(bindings, c.bindings);
  EXPECT_EQ(layer->IsTouchEnabled, c.touch);
  EXPECT_EQ(layer->IsMouseEnabled, c.mouse);
  EXPECT_EQ(CursorUtil::IsCursorSupported(true), c.mouse);
  EXPECT_EQ(layer->IsNavigationEnabled, c.navigation);
  EXPECT_EQ(service.InputMiddleware(), layer);
  EXPECT_EQ(service.PlayerActions(), actions);
}

using P = GameInputPlatform;
// Auto depends on VR: it gives Oculus with VR on and TouchGamepad with it off. The last row has VR
// on too but keeps its platform, as an explicit choice is not overridden. TouchGamepad adds
// gamepad bindings and still leaves navigation off.
INSTANTIATE_TEST_SUITE_P(
    Platforms, InputServicePlatform,
    ::testing::Values(
        PlatformCase{
            P::Auto, true, P::Oculus, {"Mouse", "Gamepad", "Keyboard", "XRController"}, false, true, true},
        PlatformCase{P::Auto, false, P::TouchGamepad, {"Touch", "Gamepad"}, true, false, false},
        PlatformCase{P::MouseKeyboardGamepad,
                     true,
                     P::MouseKeyboardGamepad,
                     {"Mouse", "Gamepad", "Keyboard"},
                     false,
                     true,
                     true}));

TEST_F(InputServiceTest, RaisesTheNavigationEventsOfAFrameInOrder) {
  auto& service = Started();
  Record(service);
  // The actions are named in the reverse of the expected order, which shows that the service
  // decides the order and not the sequence in which the flags were set.
  PressAndRelease({"navigationCancel", "navigationSubmit", "navigationMove"});
  w.Step();
  EXPECT_EQ(events, (std::vector<std::string>{"MovePressed", "MoveReleased", "SubmitPressed",
                                              "SubmitReleased", "CancelPressed", "CancelReleased"}));
}

TEST_F(InputServiceTest, PauseCancelsOnlyWithTheCombinedButton) {
  auto& service = Started();
  Record(service);
  PressAndRelease({"pause"});
  w.Step();
  EXPECT_TRUE(events.empty());
  // The pause flags are still set from the first step, so this setting is the only difference
  // between the silent frame and the one that raises the cancel events.
  service.platformSupport.PlatformRequiresCombinedCancelPauseButton = true;
  w.Step();
  EXPECT_EQ(events, (std::vector<std::string>{"CancelPressed", "CancelReleased"}));
}

TEST_F(InputServiceTest, RaisesNothingWhileNavigationIsOffOrBeforeItIsInitialised) {
  // On this platform the layer's navigation is off, so the pressed actions must not raise events
  // even though the service is initialised.
  auto& touch = Started(GameInputPlatform::TouchGamepad);
  Record(touch);
  PressAndRelease({"navigationSubmit", "navigationMove"});
  w.Step();
  EXPECT_TRUE(events.empty());

  // A service never started, over a layer with navigation on, hears the same pressed actions.
  auto& idle = w.CreateWith<InputService>("Idle");
  auto& navigating = w.CreateWith<SpyMiddleware>("NavigatingLayer");
  navigating.IsNavigationEnabled = true;
  // The layer and actions are handed over directly because `InitService` is never called. With
  // navigation on and the presses still set, the lack of a start-up is what keeps this service
  // silent.
  idle.SetInputMiddleware(&navigating);
  idle.SetPlayerActions(actions);
  Record(idle);
  w.Step();
  EXPECT_TRUE(events.empty());
}

TEST_F(InputServiceTest, FollowsEveryInputSourceNotification) {
  auto& service = Started();
  Record(service);
  EXPECT_EQ(service.LastNavigationType(), InputService::NavigationType::None);
  // Mouse comes twice and must raise Pointer both times, so the event follows each notification
  // and not just a change of type. Unknown resets the type to None and raises neither event, which
  // is why seven notifications give six entries.
  const std::vector<std::pair<InputSource, InputService::NavigationType>> cases = {
      {InputSource::Mouse, InputService::NavigationType::Pointer},
      {InputSource::Mouse, InputService::NavigationType::Pointer},
      {InputSource::Gamepad, InputService::NavigationType::Gamepad},
      {InputSource::Touch, InputService::NavigationType::Pointer},
      {InputSource::Keyboard, InputService::NavigationType::Gamepad},
      {InputSource::XRController, InputService::NavigationType::Pointer},
      {InputSource::Unknown, InputService::NavigationType::None},
  };
  for (const auto& [source, type] : cases) {
    layer->OnLastInputSourceChanged.Invoke(source);
    EXPECT_EQ(service.LastNavigationType(), type) << static_cast<int>(source);
  }
  EXPECT_EQ(events,
            (std::vector<std::string>{"Pointer", "Pointer", "Gamepad", "Pointer", "Gamepad", "Pointer"}));
}

TEST_F(InputServiceTest, IsAwokenInItsFirstFrameAndRegistersWhenTheRoutineEnds) {
  auto& service = w.CreateWith<InputService>("InputService");
  w.CreateWith<SpyMiddleware>("Layer");
  w.CreateWith<FakePlayerActions>("Actions");
  EXPECT_FALSE(InputService::isAwoken);
  bool finished = false;
  service.AddInitFinishedListener(Tarnwick::ServiceLoader::InitEvent::Listener(
      [&](Tarnwick::ServiceLoader::INeedInitService* s, bool ok) {
        // The listener runs before the service counts as initialised, so it gets `ok` and the
        // service but must not expect `IsInitialized` to be true yet.
        finished = ok && s == &service && !service.IsInitialized();
      }));
  // This frame runs before `InitService` is called, which shows that `isAwoken` comes from the
  // frame alone and does not wait for start-up.
  w.Step();
  EXPECT_TRUE(InputService::isAwoken);
  service.InitService();
  for (int i = 0; i < 5 && !service.IsInitialized(); ++i) w.Step();
  EXPECT_TRUE(finished);
  EXPECT_TRUE(service.IsInitialized());
}

TEST_F(InputServiceTest, WithoutLayersOrTemplatesTheDummyPairServes) {
  auto& service = w.CreateWith<InputService>("InputService");
  service._gameInputPlatform = GameInputPlatform::MouseKeyboardGamepad;
  service.InitService();
  for (int i = 0; i < 5 && !service.IsInitialized(); ++i) w.Step();
  ASSERT_TRUE(service.IsInitialized());
  EXPECT_NE(dynamic_cast<InputMiddleware_Dummy*>(service.InputMiddleware()), nullptr);
  EXPECT_NE(dynamic_cast<RoadmoorPlayerActions_Dummy*>(service.PlayerActions()), nullptr);
  // A count of one checks that each fallback to a dummy is reported, and reported once, not in
  // every frame of the start-up.
  EXPECT_EQ(w.log().Matching("No InputMiddleware").size(), 1u);
  EXPECT_EQ(w.log().Matching("No RoadmoorPlayerActions").size(), 1u);
}

// Started by a queue's routine, the service registers at the end of its start-up, which spans
// the device layer's frames.
TEST_F(InputServiceTest, StartedFromAQueueItRegistersOnlyOnceItsRoutineHasEnded) {
  auto& locator = w.CreateWith<Tarnwick::Services::ServiceLocator>("Locator");
  auto& slow = w.CreateWith<SlowMiddleware>("Layer");
  w.CreateWith<FakePlayerActions>("Actions");
  auto& service = w.CreateWith<InputService>("InputService");
  auto& queue = w.CreateWith<Tarnwick::ServiceLoader::InitServiceQueue>("Queue");
  queue.autoInitializeOnStart = false;
  queue.services.emplace_back(&service);
  // No frame has the number -1, so it marks a callback that has not run.
  int registeredAt = -1;
  bool initialisedThen = false;
  locator.RequestCallbackOnRegisterService<InputService>(
      Tarnwick::Services::ServiceLocator::RegisterCallback([&](Tarnwick::ServiceLoader::IService&) {
        registeredAt = engine::Time::frameCount();
        initialisedThen = service.IsInitialized();
      }));
  w.Step();
  // The queue does not start by itself here, so the frames counted below begin at this call.
  queue.StartRoutine(queue.InitializeServicesRoutine());
  w.Step();
  // The layer's start waits two frames, so after one step the service must be neither registered
  // nor found through the locator.
  EXPECT_EQ(registeredAt, -1);
  EXPECT_EQ(locator.GetService<InputService>(), nullptr);
  w.Step(3);
  EXPECT_EQ(registeredAt, slow.initEnded);
  // Unlike the init-finished listener, a registration callback finds the service already
  // initialised and may use it.
  EXPECT_TRUE(initialisedThen);
  EXPECT_EQ(locator.GetService<InputService>(), &service);
}

TEST_F(InputServiceTest, CloseStepsTheLayersEndWithinTheCallAndStopsFollowingIt) {
  w.CreateWith<Tarnwick::Services::ServiceLocator>("Locator");
  auto& slow = w.CreateWith<SlowMiddleware>("Layer");
  auto& fake = w.CreateWith<FakePlayerActions>("Actions");
  auto& service = w.CreateWith<InputService>("InputService");
  service._gameInputPlatform = GameInputPlatform::MouseKeyboardGamepad;
  service.forceOnlyOneEventSystem = true;  // changes nothing
  service.InitService();
  for (int i = 0; i < 5 && !service.IsInitialized(); ++i) w.Step();
  ASSERT_TRUE(service.IsInitialized());
  // The layer needs frames and a second to end, yet the frame count must be the same after
  // `Close`. This shows that `Close` steps the layer's routine itself and does not wait for the
  // world.
  const int frame = engine::Time::frameCount();
  service.Close();
  EXPECT_TRUE(slow.deinitEnded);
  EXPECT_EQ(engine::Time::frameCount(), frame);
  EXPECT_EQ(fake.spy->calls.back(), "Deinit");
  // The layer can still raise its event after the close. No source was reported earlier, so a type
  // other than None would mean that the service is still listening.
  slow.OnLastInputSourceChanged.Invoke(InputSource::Gamepad);
  EXPECT_EQ(service.LastNavigationType(), InputService::NavigationType::None);
  // Further frames give anything left over from the closed service a chance to run, and none of it
  // may log an error.
  w.Step(5);
  EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace Roadmoor::testing
