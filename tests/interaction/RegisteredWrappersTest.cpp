/*
 * Drives each wrapper through its public calls and reads the result from the engine component
 * behind it, or from the registry and log. Nodes built in code stay inactive until their fields
 * and components are set, so that the creation hook that registers the wrapper finds them ready.
 * RideRoot installs the registry and a fake pause manager, whose EnterPause and ExitPause reach
 * the wrappers as OnPause and OnResume. Time passes only when a test steps the world, which makes
 * the expected times exact. The closing tests load wrappers from a scene and check a transform
 * reference's name lookup.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "RideRoot.h"
#include "engine/anim/Animation.h"
#include "engine/data/Content.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/SceneManager.h"
#include "interaction/InteractionTypes.h"
#include "interaction/RegisteredInteractable.h"
#include "interaction/RegisteredTweenable.h"
#include "interaction/RegisteredActivateable.h"
#include "interaction/RegisteredAnimateable.h"
#include "interaction/RegisteredDirector.h"
#include "interaction/RegisteredParticleEmitter.h"
#include "interaction/RegisteredTransformReference.h"

namespace Roadmoor {
namespace {

using testing::RideRoot;
using testing::Spawn;

class WrapperTest : public ::testing::Test {
 protected:
  // Each step is 0.25 seconds, which the time checks below count on. The world is declared before
  // root because root creates its node in it.
  engine::testing::HeadlessWorld world{{.headlessStep = 0.25}};
  RideRoot root{world};
};

// --- activateables ---

TEST_F(WrapperTest, AnActivateableHiddenAfterRegistrationIsSavedOnlyOnceShown) {
  int hidden = 0;
  auto& lamp = Spawn<RegisteredActivateable>(world, "Lamp", [&](RegisteredActivateable& a) {
    // Flag and listener go in while the node is still inactive. Set after Spawn returned, they
    // would miss the registration that hides the lamp and fires onDeactivate.
    a.deactivateAfterRegistration = true;
    a.onDeactivate.AddListener(engine::Delegate<void()>([&] { ++hidden; }));
  });
  EXPECT_FALSE(lamp.node().activeSelf());
  EXPECT_EQ(hidden, 1);
  // The hidden state becomes the default, so an untouched lamp has nothing to save. Showing it
  // makes the current state differ from that default.
  EXPECT_FALSE(lamp.defaultActiveState);
  EXPECT_FALSE(lamp.requiresSerialization());

  lamp.SetActiveState(true);
  EXPECT_TRUE(lamp.currentState);
  EXPECT_TRUE(lamp.requiresSerialization());
}

TEST_F(WrapperTest, TogglingAnActivateableTwiceBringsItBackToItsDefault) {
  int shown = 0;
  auto& door = Spawn<RegisteredActivateable>(world, "Door", [&](RegisteredActivateable& a) {
    a.onActivate.AddListener(engine::Delegate<void()>([&] { ++shown; }));
  });
  door.ToggleActiveState();
  EXPECT_FALSE(door.currentState);
  EXPECT_TRUE(door.requiresSerialization());
  door.ToggleActiveState();
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(door.node().activeSelf());
  EXPECT_FALSE(door.requiresSerialization());
}

TEST_F(WrapperTest, AnActivateableSwitchesItsTargetButSetInactiveHidesItsOwnNode) {
  engine::Node& bulb = world.CreateNode("Bulb");
  auto& sw = Spawn<RegisteredActivateable>(world, "Switch", [&](RegisteredActivateable& a) {
    // With a target set, the active state and its default refer to the bulb, while
    // setInactiveAfterRegistration still acts on the switch's own node. The switch keeps working
    // and stays registered although that node is inactive.
    a.activationTarget = &bulb;
    a.setInactiveAfterRegistration = true;
  });
  EXPECT_FALSE(sw.node().activeSelf());
  EXPECT_TRUE(bulb.activeSelf());
  EXPECT_TRUE(sw.defaultActiveState);  // read from the target
  sw.SetActiveState(false);
  EXPECT_FALSE(bulb.activeSelf());
  EXPECT_TRUE(SceneObjectRegistry::FindAsset<RegisteredActivateable>("Switch"));
}

// --- animateables ---

engine::AnimatorControllerPtr DoorController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->parameters = {{"Open", engine::AnimatorControllerParameterType::Bool}};
  engine::AnimatorControllerLayer base;
  base.states = {{"Closed", 1.0f, false, 1.0f, {}}, {"Swing", 2.0f, false, 1.0f, {}}};
  controller->layers = {base};
  return controller;
}

// Puts the animator and its controller on the inactive node before the wrapper, so the wrapper's
// creation hook finds them on activation.
RegisteredAnimateable& SpawnAnimated(engine::testing::HeadlessWorld& world, const std::string& name) {
  engine::Node& node = world.CreateNode(name);
  node.SetActive(false);
  node.AddComponent<engine::Animator>().SetRuntimeAnimatorController(DoorController());
  auto& animateable = node.AddComponent<RegisteredAnimateable>();
  node.SetActive(true);
  return animateable;
}

TEST_F(WrapperTest, AnAnimateableStaysStillUntilItsFirstStateIsPlayed) {
  RegisteredAnimateable& gate = SpawnAnimated(world, "Gate");
  ASSERT_TRUE(gate.myAnimator);
  EXPECT_FALSE(gate.myAnimator->enabled());
  gate.PlayAnimationState("Swing");
  EXPECT_TRUE(gate.myAnimator->enabled());
  // Two steps make 0.5 seconds, and 0.5 / 2.0 of the Swing state gives a normalizedTime of 0.25.
  world.Step(2);
  const auto info = gate.myAnimator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Swing"));
  EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f);
  gate.SetBoolParameter("Open", true);
  EXPECT_TRUE(gate.myAnimator->GetBool("Open"));
}

TEST_F(WrapperTest, ResumingSetsAnimatorSpeedToOneWhateverWasSetBefore) {
  RegisteredAnimateable& gate = SpawnAnimated(world, "Gate");
  gate.PlayAnimationState("Swing");
  gate.SetAnimatorSpeed(2.0f);
  // Four steps are 1 second, which at speed 2 would carry the 2-second state to its end, so 0
  // shows that the pause holds it. OnResume then writes 1, not the earlier 2, so a caller wanting
  // another speed has to set it again.
  root.pauseManager.EnterPause();
  world.Step(4);
  EXPECT_FLOAT_EQ(gate.myAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
  root.pauseManager.ExitPause();
  EXPECT_FLOAT_EQ(gate.myAnimator->speed(), 1.0f);
}

// --- particle emitters ---

TEST_F(WrapperTest, AParticleEmitterPlaysStopsTogglesAndStartsOnResumeEvenIfStoppedBefore) {
  engine::Node& node = world.CreateNode("Campfire");
  node.SetActive(false);
  node.AddComponent<engine::ParticleSystem>().playOnAwake = false;
  auto& fire = node.AddComponent<RegisteredParticleEmitter>();
  node.SetActive(true);
  ASSERT_TRUE(fire.particleSys);

  fire.Toggle();
  EXPECT_TRUE(fire.particleSys->isEmitting());
  root.pauseManager.EnterPause();
  EXPECT_TRUE(fire.particleSys->isPaused());
  root.pauseManager.ExitPause();
  EXPECT_TRUE(fire.particleSys->isEmitting());

  // OnResume starts the system whether or not it was emitting when the pause began, so a stop made
  // earlier does not outlast a pause.
  fire.SetEmittingState(false);
  root.pauseManager.EnterPause();
  root.pauseManager.ExitPause();
  EXPECT_TRUE(fire.particleSys->isEmitting());
}

// --- directors ---

class DirectorTest : public WrapperTest {
 protected:
  DirectorTest() {
    // The hook is static and so shared by every RegisteredDirector. This one counts the call and
    // runs done at once, so a cutscene's callback follows without a further step.
    RegisteredDirector::abortVideoPlayback = [this](std::function<void()> done) {
      ++videoAborts;
      done();
    };
    engine::Node& node = world.CreateNode("SubtitleDirector");
    node.SetActive(false);
    // The director sits below the wrapper, as the editor fills it in.
    auto& timeline = world.CreateNode("Timeline", &node).AddComponent<engine::PlayableDirector>();
    // With None the director stops by itself at the end of the timeline, and that stop is what
    // ends a cutscene.
    timeline.extrapolationMode = engine::DirectorWrapMode::None;
    wrapper = &node.AddComponent<RegisteredDirector>();
    node.SetActive(true);
  }
  // The lambda captures this, and the static hook outlives the fixture. The body also runs before
  // the base class destroys the world, so teardown cannot reach the lambda.
  ~DirectorTest() override { RegisteredDirector::abortVideoPlayback = nullptr; }

  engine::TimelineAssetPtr cutscene =
      std::make_shared<engine::TimelineAsset>("Crash", 1.0);
  RegisteredDirector* wrapper = nullptr;
  int videoAborts = 0;
  int finished = 0;
};

TEST_F(DirectorTest, ACutsceneEndAbortsTheVideoThenRunsItsCallbackOnce) {
  ASSERT_TRUE(wrapper->director);
  wrapper->PlayCutscene(cutscene, engine::Delegate<void()>([this] { ++finished; }));
  wrapper->PlayCutscene(cutscene, engine::Delegate<void()>([this] { ++finished; }));  // subscribes once
  EXPECT_TRUE(wrapper->isPlaying);
  // One second is the whole cutscene, four steps of 0.25. Both calls passed a callback, yet
  // finished reaches 1, not 2.
  world.StepSeconds(1.0);
  EXPECT_FALSE(wrapper->isPlaying);
  EXPECT_EQ(videoAborts, 1);
  EXPECT_EQ(finished, 1);

  // Still subscribed: a later plain Play's stop aborts the video too, with no callback.
  wrapper->Play(cutscene);
  wrapper->Abort();
  EXPECT_EQ(videoAborts, 2);
  EXPECT_EQ(finished, 1);
}

TEST_F(DirectorTest, PauseStopsTheTimelineOnlyWhilePlaying) {
  wrapper->director->Play(cutscene);  // played around the wrapper: it does not count as playing
  root.pauseManager.EnterPause();
  // A speed of 1 means OnPause left the graph alone.
  EXPECT_DOUBLE_EQ(wrapper->director->playableGraph().GetRootPlayable(0).GetSpeed(), 1.0);

  wrapper->Play(cutscene);
  // The fake manager keeps no paused flag, so this second EnterPause calls OnPause again although
  // no ExitPause came between.
  root.pauseManager.EnterPause();
  world.Step(2);
  EXPECT_DOUBLE_EQ(wrapper->director->time(), 0.0);
  root.pauseManager.ExitPause();
  world.Step();
  EXPECT_DOUBLE_EQ(wrapper->director->time(), 0.25);
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0);
}

TEST_F(DirectorTest, ACutsceneWithoutADirectorSaysSoAndCallsBackAtOnce) {
  auto& lonely = Spawn<RegisteredDirector>(world, "EmptyDirector");
  // Spawn adds only the wrapper, so there is no director to find. The callback still has to run,
  // or code waiting for the cutscene's end would never go on.
  ASSERT_FALSE(lonely.director);
  lonely.PlayCutscene(cutscene, engine::Delegate<void()>([this] { ++finished; }));
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(lonely.isPlaying);
  EXPECT_EQ(world.log().Matching("[RegisteredDirector] EmptyDirector has no director").size(), 1u);
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1);
}

TEST_F(DirectorTest, ADestroyedWrapperIsNotCalledByItsDirector) {
  wrapper->PlayCutscene(cutscene, engine::Delegate<void()>([this] { ++finished; }));
  // Only the wrapper component is destroyed, not its node. No step may come before the next line,
  // which still reads a field of the destroyed wrapper, because a step frees its memory.
  engine::Object::Destroy(wrapper);
  wrapper->director->Stop();  // the director still lives on its own node
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(videoAborts, 0);
}

// --- scene files ---

template <class T>
T& Registered(std::string_view name) {
  T* found = SceneObjectRegistry::FindAsset<T>(name).Get();
  // ASSERT macros return void and cannot be used in a function that returns a reference. Throwing
  // fails the test with the missing name instead.
  if (!found) throw std::runtime_error("nothing registered as " + std::string(name));
  return *found;
}

TEST_F(WrapperTest, ASceneFilePlacesEveryWrapperWithItsFieldsAndThePausableOnesPause) {
  engine::RegisterEngineTypes();
  RegisterInteractionTypes();
  engine::Content content(world.world(), ROADMOOR_TEST_DATA_DIR "/content");
  // The types are registered first so that the scene's components can be created. Additive loading
  // keeps the scene that holds root, and with it the registry the wrappers enter.
  engine::SceneManager::LoadScene("Wrappers", engine::LoadSceneMode::Additive);
  world.Step();

  auto& lamp = Registered<RegisteredActivateable>("Lamp");
  EXPECT_TRUE(lamp.node().activeSelf());
  EXPECT_FALSE(lamp.target().activeSelf());                        // its target, switched off
  ASSERT_EQ(lamp.node().childCount(), 2u);
  EXPECT_FALSE(lamp.node().GetChild(1)->activeSelf());  // "Glow", by its wired event
  EXPECT_FALSE(lamp.requiresSerialization());
  auto& fan = Registered<RegisteredAnimateable>("Fan");
  ASSERT_TRUE(fan.myAnimator);
  EXPECT_TRUE(fan.myAnimator->enabled());
  auto& subtitles = Registered<RegisteredDirector>("SubtitleDirector");
  ASSERT_TRUE(subtitles.director);
  EXPECT_EQ(&subtitles.director->node(), engine::SceneManager::Find("/SubtitleDirector/Timeline"));
  EXPECT_NE(subtitles.director->state(), engine::PlayState::Playing);
  EXPECT_EQ(subtitles.director->extrapolationMode, engine::DirectorWrapMode::None);
  auto& exhaust = Registered<RegisteredParticleEmitter>("Exhaust");
  ASSERT_TRUE(exhaust.particleSys);
  EXPECT_TRUE(exhaust.particleSys->isPlaying());
  EXPECT_EQ(exhaust.particleSys->rateOverTime, 4.0f);
  EXPECT_FALSE(Registered<RegisteredTweenable>("Mirror").node().activeSelf());
  auto& window = Registered<RegisteredInteractable>("Window");
  EXPECT_TRUE(window.HasInteraction("Open") && window.HasInteraction("Close"));
  EXPECT_EQ(window.node().GetComponent<engine::Animation>()->wrapMode, engine::WrapMode::Loop);
  EXPECT_FALSE(window.node().GetComponent<engine::Animation>()->playAutomatically);
  // One step after loading was enough for the other wrappers, but a START_DESTROY object needs the
  // second one below.
  EXPECT_FALSE(SceneObjectRegistry::FindAsset<RegisteredTransform>("DriverSeat"));  // in its first frame
  world.Step();
  EXPECT_EQ(Registered<RegisteredTransform>("DriverSeat").scope(), RegisterScope::START_DESTROY);
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0);

  // Only the animator, the director and the particle system pause, in registration order.
  ASSERT_EQ(root.pauseManager.all, (std::vector<IPausable*>{&fan, &subtitles, &exhaust}));
  // The director has to be playing before the pause, since OnPause passes over an idle one.
  subtitles.Play(std::make_shared<engine::TimelineAsset>("Subtitles", 60.0));
  root.pauseManager.EnterPause();
  EXPECT_EQ(fan.myAnimator->speed(), 0.0f);
  EXPECT_DOUBLE_EQ(subtitles.director->playableGraph().GetRootPlayable(0).GetSpeed(), 0.0);
  EXPECT_TRUE(exhaust.particleSys->isPaused());
  root.pauseManager.ExitPause();
  EXPECT_EQ(fan.myAnimator->speed(), 1.0f);
  EXPECT_DOUBLE_EQ(subtitles.director->playableGraph().GetRootPlayable(0).GetSpeed(), 1.0);
  EXPECT_TRUE(exhaust.particleSys->isPlaying());
}

// --- transform references ---

TEST_F(WrapperTest, ATransformReferenceLooksUpItsNameOnceAndKeepsTheResult) {
  RegisteredTransformReference ref;
  ref.transformName = "Dashboard";
  // IsValid asks only for a name, not for a registered object. The empty result of the lookup that
  // follows is not kept, so the same reference finds dash once it is spawned.
  EXPECT_TRUE(ref.IsValid());
  EXPECT_FALSE(ref.reference());
  auto& dash = Spawn<RegisteredTransform>(world, "Dashboard");
  EXPECT_EQ(ref.reference().Get(), &dash);
  auto& spare = Spawn<RegisteredTransform>(world, "Dashboard");
  EXPECT_EQ(ref.reference().Get(), &dash);  // kept, not looked up again
  // This leaves the kept handle dead, so the next call looks the name up again and gets spare, now
  // the first Dashboard registered.
  engine::Object::Destroy(&dash);
  EXPECT_TRUE(ref.MissingTransform());
  EXPECT_EQ(ref.reference().Get(), &spare);

  RegisteredTransformReference empty;
  EXPECT_FALSE(empty.IsValid());
  auto& seat = Spawn<RegisteredTransform>(world, "Seat");
  EXPECT_TRUE(empty.ValidateTransform(&seat));
  EXPECT_EQ(empty.transformName, "Seat");
}

}  // namespace
}  // namespace Roadmoor
