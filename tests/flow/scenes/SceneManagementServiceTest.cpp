/*
 * Drives the scene loader frame by frame and checks the order of its events, the scenes' creation
 * and destruction, the progress reports and the handling of requests it can't take. One trace
 * collects both the service's events and the labels of a Tracer in each fixture scene, so an
 * expected list shows how the two interleave. The fixture starts the service and counts
 * onFinished; a test makes a request, steps until the count is reached and then looks at the trace
 * and the loaded scenes. Requests do not queue: one made during a load is dropped.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/data/Content.h"
#include "engine/data/SceneManager.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/testing/IsLoaded.h"
#include "flow/scenes/SceneManagementService.h"
#include "flow/scenes/SceneTypes.h"
#include "flow/scenes/WaitBeforeSceneActivation.h"
#include "framework/services/ServiceLocator.h"
#include "vr/OXR.h"
#include "vr/OXR_Rig.h"

namespace Tarnwick::Services {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Trace = std::vector<std::string>;

// In every fixture scene: its creation and destruction show when the scene activates and unloads.
class Tracer : public engine::Component {
 public:
  // Static because the scenes' content creates the components. Null turns recording off, so
  // components destroyed after the fixture has cleared it record nothing.
  static inline Trace* trace = nullptr;
  static void Describe(engine::TypeBuilder<Tracer>& t) { t.Field("label", &Tracer::label); }
  std::string label;

 protected:
  void Awake() override {
    if (trace) trace->push_back("awake:" + label);
  }
  void OnDestroy() override {
    if (trace) trace->push_back("destroy:" + label);
  }
};

// Runs a check in frame step 6 of every frame.
class LateProbe : public engine::Component {
 public:
  // May be left empty; the component then does nothing in its frames.
  std::function<void()> check;

 protected:
  void LateUpdate() override {
    if (check) check();
  }
};

using engine::testing::IsLoaded;

// Builds a set in memory without an asset. The index is not checked against the paths, so tests
// can also make sets that the loader has to refuse.
std::shared_ptr<SceneSet> SetOf(std::vector<std::string> paths, int activeSceneIndex = 0) {
  auto set = std::make_shared<SceneSet>();
  set->serializationName = "Made";
  for (auto& path : paths) set->scenes.push_back({std::move(path)});
  set->activeSceneIndex = activeSceneIndex;
  return set;
}

class SceneLoader : public ::testing::Test {
 protected:
  SceneLoader() {
    // The types have to be known before any set or scene that uses them is read from the content.
    RegisterSceneTypes();
    engine::Reflect<Tracer>("Test.Tracer");
    // A few nodes per frame, so every scene loads over several frames.
    content.stepBudget = 2;
    Tracer::trace = &trace;
    // Until this call the service refuses requests; the test without the fixture covers that
    // state.
    service.InitService();
    // Added before any listener of a test, so a test's own listener on onFinished sees the count
    // already raised.
    service.onFinished += engine::Delegate<void()>([this] { ++finished; });
    service.onStart += engine::Delegate<void()>([this] { trace.push_back("start"); });
    service.onSceneSetAction += engine::Delegate<void(SceneSet*)>(
        [this](SceneSet* set) { trace.push_back("action:" + (set ? set->serializationName : "null")); });
  }
  // Runs before the members are destroyed. The trace goes before the world does, so a scene torn
  // down with the world would otherwise write into a destroyed vector.
  ~SceneLoader() override { Tracer::trace = nullptr; }

  // Gives null when the asset can't be loaded or is no scene set.
  std::shared_ptr<SceneSet> Set(const std::string& name) {
    return std::dynamic_pointer_cast<SceneSet>(
        content.LoadAsset("SceneSets/" + name + ".json", engine::AssetKind::Config));
  }
  // Steps until onFinished has been raised `count` times in all; false when it never is.
  bool StepUntilFinished(int count = 1, int maxFrames = 400) {
    // Returns at once if the count has been reached before. The count runs on over a test, so the
    // second load is awaited with 2, unless the test resets it.
    for (int i = 0; i < maxFrames && finished < count; ++i) w.Step();
    return finished >= count;
  }
  // Adds one listener per event, so a second call for the same set would record everything twice.
  // The name is copied into the listeners and stays valid after this returns.
  void TraceEvents(SceneSet& set) {
    const std::string n = set.serializationName;
    set.onSceneSetLoadingScreenLoaded +=
        engine::Delegate<void()>([this, n] { trace.push_back(n + ".loadingScreenLoaded"); });
    set.onSceneSetUnloading +=
        engine::Delegate<void(SceneSet&)>([this, n](SceneSet&) { trace.push_back(n + ".unloading"); });
    set.onSceneSetUnloaded += engine::Delegate<void()>([this, n] { trace.push_back(n + ".unloaded"); });
    set.onSceneSetLoading +=
        engine::Delegate<void(SceneSet&)>([this, n](SceneSet&) { trace.push_back(n + ".loading"); });
    set.onSceneSetLoaded += engine::Delegate<void()>([this, n] { trace.push_back(n + ".loaded"); });
    set.onSceneSetActivated += engine::Delegate<void()>([this, n] { trace.push_back(n + ".activated"); });
  }

  // The order of these members matters: the content and the service are both made from the world,
  // so it has to be constructed first and destroyed last.
  engine::testing::HeadlessWorld w;
  engine::Content content{w.world(), ROADMOOR_TEST_DATA_DIR "/scenes/content"};
  SceneManagementService& service = w.CreateWith<SceneManagementService>("Services");
  Trace trace;
  int finished = 0;
};

// Two sets are loaded (the second additively, which ignores its loading screen), then a
// three-scene set loads with held activation behind its loading screen.
TEST_F(SceneLoader, SingleLoadReplacesTheLoadedSetsBehindTheLoadingScreen) {
  auto first = Set("First"), second = Set("Second"), ride = Set("Ride");
  ASSERT_TRUE(first && second && ride);
  service.BeginLoadSceneSet(first, false, true);
  ASSERT_TRUE(StepUntilFinished(1));
  service.BeginLoadAdditiveSceneSet(second);
  ASSERT_TRUE(StepUntilFinished(2));
  // The sets' own events are missing because TraceEvents has not been called yet.
  EXPECT_THAT(trace, ElementsAre("action:First", "start", "awake:First", "action:Second", "start",
                                 "awake:SecondA", "awake:SecondB"));
  EXPECT_TRUE(IsLoaded("Scenes/First.json") && IsLoaded("Scenes/SecondA.json"));
  EXPECT_EQ(engine::SceneManager::GetActiveScene().path(), "Scenes/First.json");
  trace.clear();

  for (auto* set : {first.get(), second.get(), ride.get()}) TraceEvents(*set);
  std::vector<float> progress;
  // Index 0 belongs to the second set and index 1 to the first, in the order of their unloading.
  // -1 stays if an event never comes.
  float progressAtUnloaded[2] = {-1, -1};
  first->onSceneSetUnloaded += engine::Delegate<void()>([&] { progressAtUnloaded[1] = progress.back(); });
  second->onSceneSetUnloaded += engine::Delegate<void()>([&] { progressAtUnloaded[0] = progress.back(); });
  service.onProgress += engine::Delegate<void(float)>([&](float p) {
    // Notes only the first report that reaches 1, to place the end of the progress among the other
    // events.
    if (p >= 1.0f && (progress.empty() || progress.back() < 1.0f)) trace.push_back("progress 1");
    progress.push_back(p);
  });
  // Runs once the scenes are loaded but still held; in the trace it comes after "Ride.loaded" and
  // before the first scene wakes.
  service.WaitForActivationInjectedRoutine = [this]() -> engine::Routine {
    trace.push_back("injected");
    co_await engine::NextFrame();
  };
  std::vector<int> releasedByFrame;
  auto& probe = w.CreateWith<LateProbe>("probe");
  w.world().KeepAcrossLoads(probe.node());  // made in the first set's scene, which is unloaded
  // Counts in each frame how many of the held scenes have been allowed to activate so far.
  probe.check = [&] {
    int released = 0;
    for (const auto& op : service.waitForSceneActivationHandler.asyncOperations)
      released += op->allowSceneActivation();
    releasedByFrame.push_back(released);
  };
  // Restarts the count, so from here 1 means the ride's load.
  finished = 0;

  service.BeginLoadSceneSet(ride, true, true);
  EXPECT_THAT(trace, ElementsAre("action:Ride", "start"));  // the routine's first steps run inside the call
  w.Step();  // the state leaves Idle at the end of the request's frame
  // The limit keeps a loader that never goes idle from hanging the test; the assertion below then
  // fails.
  for (int frame = 0; !service.isIdle() && frame < 400; ++frame) w.Step();
  ASSERT_TRUE(service.isIdle());
  EXPECT_EQ(finished, 0);
  w.Step();
  EXPECT_EQ(finished, 1);  // one end of frame after the loader went idle
  w.Step(20);
  EXPECT_EQ(finished, 1);

  // The sets are unloaded in the reverse order of their loading, and the scenes of a set from last
  // to first. As the load is held, "Ride.loaded" comes before any of its scenes wakes. The loading
  // screen is created before the first unload and destroyed after the activation, so it covers the
  // whole change.
  EXPECT_THAT(trace, ElementsAre("action:Ride", "start", "awake:Loading", "Ride.loadingScreenLoaded",
                                 "Second.unloading", "destroy:SecondB", "destroy:SecondA", "Second.unloaded",
                                 "First.unloading", "destroy:First", "First.unloaded", "Ride.loading",
                                 "Ride.loaded", "injected", "awake:RideRoad", "awake:RideCar",
                                 "awake:RideStory", "Ride.activated", "destroy:Loading", "progress 1"));
  // The active scene is the second of the set, chosen by its index and not by being first or last
  // to wake.
  EXPECT_EQ(engine::SceneManager::GetActiveScene().path(), "Scenes/RideCar.json");
  EXPECT_FALSE(engine::SceneManager::GetSceneByPath("Scenes/Loading.json"));
  EXPECT_FALSE(service.currentLoadingScreen);

  // The unload phase is a third of the whole, half of it per set.
  EXPECT_NEAR(progressAtUnloaded[0], 1.0f / 6, 1e-5);
  EXPECT_NEAR(progressAtUnloaded[1], 1.0f / 3, 1e-5);
  ASSERT_FALSE(progress.empty());
  // Progress must never go back, even where one phase hands over to the next.
  for (std::size_t i = 1; i < progress.size(); ++i)
    EXPECT_LE(progress[i - 1], progress[i]) << "at report " << i;
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);
  EXPECT_GE(progress.front(), 0.0f);

  // All three scenes were held and released one per frame; the handler is emptied at the end.
  const auto firstRelease = std::find(releasedByFrame.begin(), releasedByFrame.end(), 1);
  // Makes sure that the two frames read by index below exist. The iterator points at the first
  // frame with exactly one scene released, so the counts from there have to be 1, 2 and 3.
  ASSERT_GE(std::distance(firstRelease, releasedByFrame.end()), 3);
  EXPECT_EQ(firstRelease[1], 2);
  EXPECT_EQ(firstRelease[2], 3);
  EXPECT_THAT(service.waitForSceneActivationHandler.asyncOperations, IsEmpty());

  // Only the ride set is loaded now: loading another unloads just that one.
  trace.clear();
  service.WaitForActivationInjectedRoutine = nullptr;
  service.BeginLoadSceneSet(first, false, false);
  ASSERT_TRUE(StepUntilFinished(2));
  // Without the hold the scene wakes while it loads, so "awake:First" now comes before
  // "First.loaded". The first set still has its listeners from above.
  EXPECT_THAT(trace, ElementsAre("action:First", "start", "Ride.unloading", "destroy:RideStory",
                                 "destroy:RideCar", "destroy:RideRoad", "Ride.unloaded", "First.loading",
                                 "awake:First", "First.loaded", "First.activated", "progress 1"));
}

// A request while a load runs is dropped, but its hold flag is taken: the running load's
// later scenes are then held and released like held ones. One made from inside onFinished is
// dropped too.
TEST_F(SceneLoader, RequestsWhileALoadRunsAreDroppedKeepingTheHoldFlag) {
  auto first = Set("First"), ride = Set("Ride");
  // If a dropped request were carried out after all, the first set's events would appear in the
  // trace.
  TraceEvents(*first);
  std::size_t heldWhenLoaded = 0;
  ride->onSceneSetLoading +=
      engine::Delegate<void(SceneSet&)>([&](SceneSet&) { service.BeginLoadSceneSet(first, true, true); });
  ride->onSceneSetLoaded += engine::Delegate<void()>(
      [&] { heldWhenLoaded = service.waitForSceneActivationHandler.asyncOperations.size(); });
  service.onFinished += engine::Delegate<void()>([&] {
    // Limited to the first finish, so that the load requested at the end of the test does not lead
    // to another.
    if (finished == 1) service.BeginLoadSceneSet(first, false, true);
  });

  service.BeginLoadSceneSet(ride, false, true);
  ASSERT_TRUE(StepUntilFinished(1));
  EXPECT_EQ(heldWhenLoaded, 3u);
  EXPECT_TRUE(IsLoaded("Scenes/RideRoad.json") && IsLoaded("Scenes/RideStory.json"));
  // Gives a request that was wrongly kept enough frames to show itself.
  w.Step(60);
  EXPECT_EQ(finished, 1);
  // Both dropped requests still raise onSceneSetAction, once during the load and once from
  // onFinished, but no "start" follows either of them.
  EXPECT_THAT(trace, ElementsAre("action:Ride", "start", "awake:Loading", "action:First", "awake:RideRoad",
                                 "awake:RideCar", "awake:RideStory", "destroy:Loading", "action:First"));
  EXPECT_TRUE(service.isIdle());
  EXPECT_FALSE(engine::SceneManager::GetSceneByPath("Scenes/First.json"));

  // The loader takes requests again afterwards.
  service.BeginLoadSceneSet(first, false, true);
  ASSERT_TRUE(StepUntilFinished(2));
  EXPECT_TRUE(IsLoaded("Scenes/First.json"));
}

TEST_F(SceneLoader, InvalidRequestsLogOneErrorAndLeaveTheLoaderAsItWas) {
  struct Case {
    std::shared_ptr<SceneSet> set;
    const char* error;
  };
  // A null set, a set without scenes, and an index on each side of the valid range: with two
  // scenes the valid ones are 0 and 1, so 2 is the first too high.
  const Case cases[] = {
      {nullptr, "Tried to load invalid or empty scene set!"},
      {SetOf({}), "Tried to load invalid or empty scene set!"},
      {SetOf({"Scenes/First.json"}, -1), "Index for scene to activate is invalid!"},
      {SetOf({"Scenes/First.json", "Scenes/SecondA.json"}, 2), "Index for scene to activate is invalid!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    trace.clear();
    w.log().Clear();
    service.BeginLoadSceneSet(c.set, false, true);
    w.Step(10);
    EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(w.log().Contains(c.error));
    EXPECT_EQ(trace.size(), 1u);  // onSceneSetAction only: no onStart
    EXPECT_TRUE(service.isIdle());
    EXPECT_EQ(finished, 0);
  }
  // A valid request afterwards shows that the refused ones left nothing behind that blocks the
  // loader.
  service.BeginLoadSceneSet(Set("First"), false, true);
  EXPECT_TRUE(StepUntilFinished(1));
}

// A scene to make active that never loads (it is not in the build list) ends the wait for
// it with an error instead of keeping the loader busy for good.
TEST_F(SceneLoader, ActiveSceneThatNeverLoadsDoesNotHangTheLoader) {
  service.BeginLoadSceneSet(SetOf({"Scenes/First.json", "Scenes/Missing.json"}, 1), false, true);
  // The load still finishes, with the scene that could be loaded, even though its active scene is
  // missing.
  ASSERT_TRUE(StepUntilFinished(1));
  EXPECT_TRUE(w.log().Contains("Scene to activate <i>'Scenes/Missing.json'</i> is not loaded"));
  EXPECT_TRUE(IsLoaded("Scenes/First.json"));
  service.BeginLoadSceneSet(Set("Second"), false, true);
  EXPECT_TRUE(StepUntilFinished(2));
}

// Uses its own world instead of the fixture, because the fixture's constructor already calls
// InitService.
TEST(SceneLoaderNotStarted, RequestsBeforeStartLogAnErrorAndDoNothing) {
  engine::testing::HeadlessWorld w;
  auto& service = w.CreateWith<SceneManagementService>("Services");
  int started = 0;
  service.onStart += engine::Delegate<void()>([&] { ++started; });
  service.BeginLoadSceneSet(SetOf({"Scenes/First.json"}), false, true);
  service.BeginUnloadAdditiveSceneSet(nullptr);
  w.Step(5);
  EXPECT_EQ(started, 0);
  // One error each for the load and the unload request.
  EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 2);
  // Idle is a state reached only by starting the service, so a caller waiting for isIdle also
  // waits for the start.
  EXPECT_FALSE(service.isIdle());
}

// With the skip flag off, a held load waits after loading until a key goes down.
TEST_F(SceneLoader, HeldLoadWaitsForAKeyWhenNotSkipping) {
  service.SetSkipWaitingForActivation(false);
  service.BeginLoadSceneSet(SetOf({"Scenes/First.json"}), true, false);
  // Enough frames for the load itself to be over, so what holds it back now is the wait for a key.
  w.Step(120);
  EXPECT_EQ(finished, 0);
  EXPECT_FALSE(IsLoaded("Scenes/First.json"));
  w.PressKey();
  ASSERT_TRUE(StepUntilFinished(1));
  EXPECT_TRUE(IsLoaded("Scenes/First.json"));
}

// The wait component ends that wait after its seconds, through the located service.
TEST_F(SceneLoader, WaitComponentEndsTheWaitAfterItsSeconds) {
  // The component is not given the service and finds it through the locator, so the service has to
  // be registered before the component is made.
  w.CreateWith<ServiceLocator>("Locator").Register(service);
  service.SetSkipWaitingForActivation(false);
  service.BeginLoadSceneSet(SetOf({"Scenes/First.json"}), true, false);
  // Brings the load to its wait first; the component's second starts with its creation and not
  // with the load.
  w.Step(60);
  w.CreateWith<WaitBeforeSceneActivation>("Wait").waitSeconds = 1.0f;
  w.StepSeconds(0.9);
  EXPECT_EQ(finished, 0);
  // After 0.9 of the 1.0 seconds the wait still held, so a small number of frames has to be enough
  // for the rest.
  ASSERT_TRUE(StepUntilFinished(1, 30));
  // The component ends the wait by setting the service's skip flag, and the flag stays set
  // afterwards.
  EXPECT_TRUE(service.skipWaitingForActivation());
}

TEST_F(SceneLoader, AdditiveLoadReportsIntoTheMainReporterOnly) {
  service.BeginLoadSceneSet(Set("First"), false, true);
  ASSERT_TRUE(StepUntilFinished(1));
  std::vector<float> main, own;
  // An additive load is part of something larger, so its progress goes to this reporter, while
  // listeners on onProgress hear nothing.
  service.mainProgressReporter = std::make_shared<AsyncProgressReporter>([&](float p) { main.push_back(p); });
  service.onProgress += engine::Delegate<void(float)>([&](float p) { own.push_back(p); });

  service.BeginLoadAdditiveSceneSet(Set("Ride"));
  w.Step();
  EXPECT_EQ(service.State(), SceneManagementService::LoadingState::LoadingAdditive);
  ASSERT_TRUE(StepUntilFinished(2));
  EXPECT_THAT(own, IsEmpty());
  ASSERT_FALSE(main.empty());
  EXPECT_FLOAT_EQ(main.back(), 1.0f);
  EXPECT_TRUE(IsLoaded("Scenes/First.json") && IsLoaded("Scenes/RideStory.json"));
  // An additive load leaves the active scene alone, although the ride set names one of its own.
  EXPECT_EQ(engine::SceneManager::GetActiveScene().path(), "Scenes/First.json");
  EXPECT_FALSE(engine::SceneManager::GetSceneByPath("Scenes/Loading.json"));
}

TEST_F(SceneLoader, AdditiveUnloadFinishesWhetherOrNotTheSetIsLoaded) {
  auto first = Set("First"), ride = Set("Ride");
  service.BeginLoadSceneSet(first, false, true);
  service.BeginLoadAdditiveSceneSet(ride);  // dropped: the first load runs
  ASSERT_TRUE(StepUntilFinished(1));
  TraceEvents(*ride);
  trace.clear();

  service.BeginUnloadAdditiveSceneSet(ride);
  // The state changes inside the call, before a frame has passed.
  EXPECT_EQ(service.State(), SceneManagementService::LoadingState::Unloading);
  ASSERT_TRUE(StepUntilFinished(2));
  // A set that isn't loaded has nothing to unload, so "Ride.unloading" is missing, but the end is
  // still reported and a caller waiting for it goes on.
  EXPECT_THAT(trace, ElementsAre("action:Ride", "start", "Ride.unloaded"));

  service.BeginLoadAdditiveSceneSet(ride);
  ASSERT_TRUE(StepUntilFinished(3));
  trace.clear();
  service.BeginUnloadAdditiveSceneSet(ride);
  ASSERT_TRUE(StepUntilFinished(4));
  EXPECT_THAT(trace, ElementsAre("action:Ride", "start", "Ride.unloading", "destroy:RideStory",
                                 "destroy:RideCar", "destroy:RideRoad", "Ride.unloaded"));
  EXPECT_TRUE(service.isIdle());
  // Only the additive set was unloaded; the set loaded before it stays.
  EXPECT_TRUE(IsLoaded("Scenes/First.json"));
}

TEST_F(SceneLoader, InVrTheBlackBoxIsHiddenAfterTheLoad) {
  Roadmoor::VR::OXR::enabled = true;
  auto& rig = w.CreateWith<Roadmoor::VR::OXR_Rig>("Rig");
  Roadmoor::VR::OXR_Rig::staticRig = &rig;  // as the start-up's Init makes it
  auto& box = w.CreateWith<Roadmoor::VR::OXRBlackBackgroundBox>("Box");
  rig.blackBackgroundBox = engine::Ref<Roadmoor::VR::OXRBlackBackgroundBox>(&box);
  // Shown twice, so more than one show has to be undone by the load for the counter to come back
  // to 0.
  box.Show(0.0f);
  box.Show(0.0f);
  service.BeginLoadSceneSet(Set("First"), false, true);
  // The result is kept and asserted only after both statics are reset. A failing ASSERT_TRUE
  // leaves the test at once, which would leave VR switched on for later tests and staticRig
  // pointing at a rig that is destroyed with this world.
  const bool done = StepUntilFinished(1);
  Roadmoor::VR::OXR::enabled = false;
  Roadmoor::VR::OXR_Rig::staticRig = nullptr;
  ASSERT_TRUE(done);
  EXPECT_EQ(box.LockCounter(), 0);
}

}  // namespace
}  // namespace Tarnwick::Services
