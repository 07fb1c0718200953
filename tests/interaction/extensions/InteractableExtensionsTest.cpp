/*
 * Checks the extensions that sit beside an interactable and follow its interactions: a two-state
 * one that drives a second animation and sounds, a numeric one that steps a value within a range,
 * and a reaction that shows and hides. The fixtures configure the component inside the window's
 * setup callback, then tests invoke interactions by name and step the world. Clips last 1.25 s and
 * progress by a tenth each frame, so frame counts translate directly into expected progress.
 * Driven animations and sounds lag by one frame, as they carry the progress their frame began
 * with.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interaction/extensions/InteractableExtensionState.h"
#include "interaction/extensions/InteractableExtensionValue.h"
#include "interaction/extensions/InteractableToggleReactionBase.h"
#include "tests/interaction/InteractableRide.h"

namespace Roadmoor::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A lamp whose "Activate" and "Deactivate" interactions have clips of 1.25 s, with a
// two-state extension and a second animation the extension drives.
class TwoState : public InteractableRide {
 protected:
  // Builds the shade first, since the extension entry points at its animation, and runs the
  // caller's setup last so that a test can override any default before the window starts.
  template <class Setup>
  InteractableExtensionState& Lamp(Setup&& setup) {
    engine::Node& shade = world.CreateNode("Shade");
    shadeAnimation = &shade.AddComponent<engine::Animation>();
    // Keeps the clip from running by itself, so that any progress measured comes from the
    // extension.
    shadeAnimation->playAutomatically = false;
    crank = &shade.AddComponent<engine::audio::SoundEventEmitter>();
    crankEmitter = &shade.AddComponent<RegisteredSoundEmitter>();

    auto& window = Window([&](RegisteredInteractable& w) {
      w._interactions = {{"Activate"}, {"Deactivate"}};
      w._interactions[0].animationClip = Clip("On");
      w._interactions[1].animationClip = Clip("Off");
      w._startInteraction = "Deactivate";
      auto& state = w.node().AddComponent<InteractableExtensionState>();
      // A setup callback may append further entries, which can move this one; the reference below
      // is therefore not used after setup runs.
      state._extensionAnimations.resize(1);
      auto& entry = state._extensionAnimations[0];
      entry.animation = shadeAnimation;
      entry.animationClip = Clip("Shade");
      setup(w, state);
    });
    lamp = &window;
    // The lambda depends on the template parameter, which makes the type of window dependent too,
    // so the template keyword is needed before GetComponent.
    return *window.node().template GetComponent<InteractableExtensionState>();
  }
  [[nodiscard]] float ShadeProgress() const { return (*shadeAnimation)["Shade"]->normalizedTime(); }

  RegisteredInteractable* lamp = nullptr;
  engine::Animation* shadeAnimation = nullptr;
  engine::audio::SoundEventEmitter* crank = nullptr;
  RegisteredSoundEmitter* crankEmitter = nullptr;
};

TEST_F(TwoState, ACycleFlipsOnceASwitchSwapsTheEnablesAndTheSyncedClipFollows) {
  int toggles = 0;
  auto& state = Lamp([&](RegisteredInteractable&, InteractableExtensionState& s) {
    s.onToggle.AddListener(engine::Delegate<void()>([&] { ++toggles; }));
  });
  EXPECT_FALSE(state.State);
  EXPECT_EQ(state.GetAnimationProgress(), 0.0f);
  // The lamp starts in the off state, yet neither interaction is blocked until a state change
  // recomputes both flags.
  EXPECT_TRUE(state.ActivateInteraction->Enabled) << "the enables wait for the first change";
  EXPECT_TRUE(state.DeactivateInteraction->Enabled);

  lamp->InvokeInteraction("Activate");
  EXPECT_TRUE(state.State);
  EXPECT_EQ(toggles, 1);
  // The state switches at once, without waiting for the clip; the interaction just used is blocked
  // and its opposite is released.
  EXPECT_FALSE(state.ActivateInteraction->Enabled);
  EXPECT_TRUE(state.DeactivateInteraction->Enabled);
  // The lamp's clip has advanced i tenths when frame i + 1 begins.
  for (int i = 0; i < 10; ++i) {
    world.Step();
    EXPECT_NEAR(ShadeProgress(), 0.1f * static_cast<float>(i), 1e-4f) << "frame " << i + 1;
    EXPECT_EQ((*shadeAnimation)["Shade"]->speed(), 0.0f) << "frame perfect: it never runs on its own";
  }
  // Ten frames make up the clip; the two extra let its end be noticed and the final progress
  // settle at exactly 1.
  world.Step(2);
  EXPECT_FALSE(lamp->DuringAnimation());
  EXPECT_EQ(state.GetAnimationProgress(), 1.0f);

  lamp->InvokeInteraction("Deactivate");
  EXPECT_FALSE(state.State);
  EXPECT_EQ(toggles, 2);
  EXPECT_TRUE(state.ActivateInteraction->Enabled);
  EXPECT_FALSE(state.DeactivateInteraction->Enabled);
  world.Step(12);
  // Sets the state the lamp already has, without a use, to show that onToggle depends on a change
  // of state.
  lamp->SetStateFromGameplay("Deactivate", 0);
  EXPECT_EQ(toggles, 2) << "the same state again flips nothing";
}

TEST_F(TwoState, UsingDeactivateAtThreeTenthsMirrorsTheProgressDownFromThere) {
  auto& state = Lamp([](RegisteredInteractable& w, InteractableExtensionState&) {
    w._animationMode = RegisteredInteractable::AnimationMode::PlayMirrored;
  });
  lamp->InvokeInteraction("Activate");
  // Three frames of a tenth each give 0.3. This reads the state directly, so the one-frame lag of
  // the driven clip does not show here.
  world.Step(3);
  EXPECT_NEAR(state.GetAnimationProgress(), 0.3f, 1e-4f);
  lamp->InvokeInteraction("Deactivate");
  // The mirrored clip starts at 1 - 0.3 = 0.7 of its own length. In the off state the extension
  // reports one minus the clip's progress, again 0.3, so the shade does not jump.
  EXPECT_NEAR(lamp->AnimationProgress(), 0.7f, 1e-4f);
  EXPECT_NEAR(state.GetAnimationProgress(), 0.3f, 1e-4f);
  std::vector<float> progress;
  for (int i = 0; i < 5; ++i) {
    world.Step();
    progress.push_back(state.GetAnimationProgress());
  }
  EXPECT_NEAR(progress[0], 0.2f, 1e-4f);
  EXPECT_NEAR(progress[1], 0.1f, 1e-4f);
  // Zero is reached in the third frame; the later ones show that it stays there and never goes
  // below.
  EXPECT_EQ(progress[4], 0.0f);
  EXPECT_FALSE(lamp->DuringAnimation());
}

TEST_F(TwoState, SyncedSoundsRunWithTheClipAndUnsyncedOnesFromInit) {
  engine::Node& radio = world.CreateNode("Radio");
  radio.AddComponent<engine::audio::SoundEventEmitter>();
  auto& radioEmitter = radio.AddComponent<RegisteredSoundEmitter>();
  auto& state = Lamp([&](RegisteredInteractable&, InteractableExtensionState& s) {
    auto& synced = s._extensionAnimations[0];
    synced.soundEmitter = crankEmitter;
    synced.loopedSoundEvent = "event:/car/crank";
    synced.loopedSoundParam = "Progress";
    // Appending may reallocate the vector, so the synced reference above must not be used from
    // here on.
    auto& unsynced = s._extensionAnimations.emplace_back();
    unsynced.soundEmitter = &radioEmitter;
    unsynced.syncSoundPlayback = false;
    unsynced.loopedSoundEvent = "event:/car/window_open";
    unsynced.loopedSoundParam = "Progress";
  });
  EXPECT_THAT(Playing(), ElementsAre("event:/car/window_open")) << "only the unsynced sound plays from Init";
  EXPECT_EQ(state._extensionAnimations[1].loopSoundParamRef.name, "")
      << "an entry without animation names nothing";

  lamp->InvokeInteraction("Activate");
  // Five frames leave the clip running, with the sound one frame behind: 0.4 and not 0.5.
  world.Step(5);
  ASSERT_TRUE(crank->IsPlaying());
  // Lies outside the progress range, so a parameter that was never set fails the check below.
  float progress = -1;
  for (const auto& p : crank->parameters)
    if (p.name == "Progress") progress = p.value;
  EXPECT_NEAR(progress, 0.4f, 1e-4f) << "the parameter carries the progress its frame began with";
  // The unsynced entry has no animation to take progress from, so its configured parameter name
  // never reaches the emitter.
  for (const auto& p : radioEmitter.SoundEmitter()->parameters) EXPECT_NE(p.name, "Progress");
  // Fifteen frames in all, well past the ten of the clip, so the synced sound must have been
  // stopped by now.
  world.Step(10);
  EXPECT_FALSE(lamp->DuringAnimation());
  EXPECT_THAT(Playing(), ElementsAre("event:/car/window_open"))
      << "StopSync at the clip's end stops the synced one";
}

TEST_F(TwoState, AGlobalParameterFollowsTheProgressWhenAsked) {
  Lamp([&](RegisteredInteractable&, InteractableExtensionState& s) {
    auto& entry = s._extensionAnimations[0];
    entry.soundEmitter = crankEmitter;
    entry.loopedSoundParam = "Crank";
    // Sends the progress to the audio runtime's global parameter, which is why it is read back
    // from there and not from the emitter.
    entry.updateGlobalParam = true;
  });
  lamp->InvokeInteraction("Activate");
  world.Step(5);
  float value = -1;
  engine::audio::AudioRuntime::Instance().GetParameterByName("Crank", value);
  EXPECT_NEAR(value, 0.4f, 1e-4f);
}

TEST_F(TwoState, AnEntryWithoutEmitterAnimatesWithoutSoundWork) {
  Lamp([](RegisteredInteractable&, InteractableExtensionState& s) {
    // Names a sound but no emitter, so the sound settings must have no effect while the animation
    // still runs.
    s._extensionAnimations[0].loopedSoundEvent = "event:/car/crank";
  });
  lamp->InvokeInteraction("Activate");
  world.Step(4);
  EXPECT_NEAR(ShadeProgress(), 0.3f, 1e-4f);
  EXPECT_THAT(Playing(), IsEmpty());
  EXPECT_TRUE(crank->parameters.empty()) << "nothing reaches an emitter the entry does not name";
}

TEST_F(TwoState, MissingInteractionsAreNamedAtInitAndMappingErrorsShowTheConfiguredNames) {
  auto& state = Lamp([](RegisteredInteractable&, InteractableExtensionState& s) {
    // No interaction has this name, so the activate side stays null while the deactivate side is
    // found as usual.
    s._activateInteractionName = "SwitchOn";
  });
  EXPECT_TRUE(world.log().Contains("Failed to find activate interaction <i>'SwitchOn'</i>!"));
  EXPECT_EQ(state.ActivateInteraction, nullptr);
  // Drops the error from Init, so that the next check sees only what the use logs.
  world.log().Clear();
  // The interactable itself accepts the use, but its name matches neither configured side, so the
  // extension cannot tell which state is meant.
  lamp->InvokeInteraction("Activate");
  EXPECT_TRUE(
      world.log().Contains("Failed to map interactable <i>'Window'</i> with interaction <i>'Activate'</i> to "
                           "either activate interaction (<i>'SwitchOn'</i>) or deactivate interaction "
                           "(<i>'Deactivate'</i>)"));
  EXPECT_FALSE(state.State) << "unchanged";
  EXPECT_FALSE(state.DeactivateInteraction->Enabled) << "the found one still follows the state";
}

// ----- the numeric extension -----

class Numeric : public InteractableRide {
 protected:
  // The step is fixed at 0.5, so expected values follow from the number of uses; every change
  // notification raises the counter, whether or not the value moved.
  InteractableExtensionValue& Crank(float minimum, float maximum, float start) {
    auto& window = Window([&](RegisteredInteractable& w) {
      auto& value = w.node().AddComponent<InteractableExtensionValue>();
      value._increaseInteractionName = "Open";
      value._decreaseInteractionName = "Close";
      value._minValue = minimum;
      value._maxValue = maximum;
      value._startValue = start;
      value._step = 0.5f;
      value.onValueChange.AddListener(engine::Delegate<void()>([this] { ++changes; }));
    });
    crank = &window;
    return *window.node().GetComponent<InteractableExtensionValue>();
  }
  RegisteredInteractable* crank = nullptr;
  int changes = 0;
};

TEST_F(Numeric, SetValueClampsAndAlwaysTellsAndEveryUseStepsEvenWhenTheStateIsRefused) {
  auto& value = Crank(0, 2, 1);
  struct Case {
    float set;
    float stored;
  };
  // The range is 0 to 2: 3 is cut to 2 and -1 to 0. The second case stores the same 2 again and
  // must still notify, giving four changes in all.
  for (const Case& c : {Case{3, 2}, Case{2, 2}, Case{-1, 0}, Case{1.5f, 1.5f}}) {
    value.SetValue(c.set);
    EXPECT_EQ(value.Value, c.stored) << c.set;
  }
  EXPECT_EQ(changes, 4);

  value.SetValue(0);
  changes = 0;
  // 0 - 0.5 is clamped back to 0, so the value does not move, but listeners hear of it.
  value.OnDecrease();
  EXPECT_EQ(value.Value, 0.0f);
  EXPECT_EQ(changes, 1) << "a decrease at the minimum still tells";

  crank->InvokeInteraction("Open");
  crank->InvokeInteraction("Open");  // refused: the first clip runs
  crank->InvokeInteraction("Open");
  EXPECT_EQ(crank->Interaction()->name, "Open");
  // Starting from 0, three uses of 0.5 each give 1.5, so the refused ones count as well. Together
  // with the decrease before them they bring the change count to 4.
  EXPECT_EQ(value.Value, 1.5f);
  value.Reset();
  EXPECT_EQ(value.Value, 1.0f);
  EXPECT_EQ(changes, 4) << "a reset is silent";
}

// Progress is value / (maximum - minimum): 1 / 2 gives 0.5, and a value of 2 in the range 1 to 3
// gives 2 / 2 = 1. A range of zero width yields 0 instead of a division by zero.
TEST_F(Numeric, ProgressIsTheValueOverTheRangeWidth) {
  struct Case {
    float minimum, maximum, value, progress;
  };
  for (const Case& c :
       {Case{0, 2, 1, 0.5f}, Case{0, 1, 0.25f, 0.25f}, Case{1, 3, 2, 1.0f}, Case{2, 2, 2, 0.0f}}) {
    auto& value = Crank(c.minimum, c.maximum, c.value);
    EXPECT_EQ(value.GetAnimationProgress(), c.progress) << c.minimum << ".." << c.maximum;
    engine::Object::Destroy(&crank->node());
    world.Step();
  }
}

TEST_F(Numeric, NamesItCannotFindAreLoggedAndNeverHeard) {
  engine::Node& node = world.CreateNode("Dial");
  // The node stays inactive while it is configured, because the extension looks up its interaction
  // names on activation.
  node.SetActive(false);
  auto& dial = node.AddComponent<RegisteredInteractable>();
  dial._interactions = {{"Up"}};
  auto& value = node.AddComponent<InteractableExtensionValue>();
  value._increaseInteractionName = "Up";
  value._decreaseInteractionName = "Down";
  node.SetActive(true);
  EXPECT_TRUE(world.log().Contains("Failed to find decrease interaction <i>'Down'</i>!"));
  dial.InvokeInteraction("Up");
  // The found side works although the other is missing: one increase by the default step from the
  // default start gives 0.1.
  EXPECT_NEAR(value.Value, 0.1f, 1e-6f);
}

// ----- toggle reactions -----

TEST_F(InteractableRide, AToggleReactionShowsWhenTheOnClipEndsAndHidesWhenDisabled) {
  std::vector<std::string> seen;
  InteractableToggleReactionBase* reaction = nullptr;
  auto& window = Window([&](RegisteredInteractable& w) {
    reaction = &w.node().AddComponent<InteractableToggleReactionBase>();
    reaction->onInteraction = "Open";
    reaction->offInteraction = "Close";
    // Makes the hide immediate; the show still waits for the end of its clip.
    reaction->waitForOffAnimation = false;
    reaction->onShow.AddListener(engine::Delegate<void()>([&] { seen.push_back("show"); }));
    reaction->onHide.AddListener(engine::Delegate<void()>([&] { seen.push_back("hide"); }));
  });
  window.InvokeInteraction("Open");
  // Five of the ten frames: the clip is half way, so nothing may have been shown yet. The six
  // after it carry it past the end.
  world.Step(5);
  EXPECT_THAT(seen, IsEmpty());
  world.Step(6);
  EXPECT_THAT(seen, ElementsAre("show"));
  // By the time of the show, the used interaction is blocked and its opposite is open.
  EXPECT_FALSE(window.interactions()[0].Enabled);
  EXPECT_TRUE(window.interactions()[1].Enabled);
  window.InvokeInteraction("Close");
  EXPECT_THAT(seen, ElementsAre("show", "hide")) << "the off interaction does not wait";
  // Disabling hides once more even though the reaction is already hidden, so listeners must cope
  // with a repeated hide.
  reaction->SetEnabled(false);
  EXPECT_THAT(seen, ElementsAre("show", "hide", "hide"));
  // Lets the closing clip finish, so that the next use is not refused and the silence that follows
  // can only come from the disabled reaction.
  world.Step(12);
  window.InvokeInteraction("Open");
  world.Step(12);
  EXPECT_EQ(seen.size(), 3u) << "a disabled reaction hears nothing";
}

}  // namespace
}  // namespace Roadmoor::testing
