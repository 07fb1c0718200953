/*
 * Drives a RegisteredInteractable, usually the window of InteractableRide, through clicks, clip
 * ends, save games, pickups and hover. The checks look at its effects: events heard, sounds
 * playing, log lines and the state it reports. An interaction's event is heard once the world
 * steps, so the tests call Listen first, then act, step and compare frame numbers. Many step
 * counts are chosen to fall just before or after the end of a clip. The final test needs no ride
 * and checks the icon lookup alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "interaction/InteractionIconList.h"
#include "interaction/RegisteredInteractable.h"
#include "interaction/inventory/InventoryUIController.h"
#include "interaction/inventory/InventoryItem.h"
#include "tests/interaction/InteractableRide.h"
#include "ui/UIInteractable.h"

namespace Roadmoor::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Mode = RegisteredInteractable::LookAtMode;

class Interactables : public InteractableRide {
 protected:
  // An interactable that opens the inventory screen, with the screen it opens.
  RegisteredInteractable& InventoryOpener() {
    // The same item goes to the user interface and to the window, and this shared item is what
    // ties the window to the inventory screen.
    auto item = std::make_shared<InventoryItem>();
    ui->menuOpenerItem = item;
    engine::Node& screen = world.CreateNode("Inventory");
    screen.SetActive(false);
    ui->inventoryController = &screen.AddComponent<InventoryUIController>();
    return Window([&](RegisteredInteractable& w) {
      w._inventoryItem = item;
      // Ties opening the inventory to this interaction: once "Open" is disabled, a click no longer
      // opens the screen.
      w._inventoryInteractionName = "Open";
    });
  }
};

std::vector<std::string> Names(const std::vector<Interaction*>& list) {
  std::vector<std::string> names;
  for (const Interaction* i : list) names.push_back(i->name);
  return names;
}

// ----- clicks and the marker's key -----

struct ClickCase {
  const char* what;
  Mode mode;
  // "Open" stays enabled in every case, so this flag decides whether the window has one enabled
  // interaction or two.
  bool closeEnabled;
  bool openOnlyInLookAt;
  const char* ran;  // the event a click sends, or "" for none
  bool inspects;
  // The key the marker shows before the click. It does not always match what the click does, as
  // the NeverTwo case shows.
  Cindervale::LocaKey key;
};

class Clicks : public InteractableRide, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(Clicks, RunTheOneInteractionOrOpenTheInspectionScreen) {
  const ClickCase& c = GetParam();
  auto& window = Window([&](RegisteredInteractable& w) {
    w._lookAtMode = c.mode;
    w._interactions[1]._enabled = c.closeEnabled;
    w._interactions[0].onlyInLookAt = c.openOnlyInLookAt;
  });
  Listen({"Window.Open", "Window.Close"});

  // Read before the click, because a click that runs an interaction changes the window's state.
  const auto key = window.GetCurrentInteractionKey();
  EXPECT_EQ(key.type, c.key.type);
  EXPECT_EQ(key.key, c.key.key);
  window.HandleClick();
  // One step delivers the event, so it is expected in exactly this frame.
  world.Step();
  if (*c.ran) {
    EXPECT_THAT(heard, ElementsAre(At(Frame(), c.ran)));
  } else {
    EXPECT_THAT(heard, IsEmpty());
  }
  // The inspection screen and a sent event exclude each other in these cases: a click does one or
  // the other.
  EXPECT_EQ(ui->DisplayedLookAt(), c.inspects ? &window : nullptr);
}

const Cindervale::LocaKey INSPECT = Cindervale::LocaKey::Create("Inspect");

// Auto runs the interaction when it is the single enabled one and not reserved for the inspection;
// two enabled ones, or a reserved one, open the screen. Always inspects even with one. Never runs
// "Open" even with two, though its marker key still reads "Inspect".
INSTANTIATE_TEST_SUITE_P(
    LookAtModes, Clicks,
    ::testing::Values(ClickCase{"AutoOnePlain", Mode::Auto, false, false, "Window.Open", false,
                                Cindervale::LocaKey::Interaction("Window.Open")},
                      ClickCase{"AutoTwo", Mode::Auto, true, false, "", true, INSPECT},
                      ClickCase{"AutoOneOnlyInLookAt", Mode::Auto, false, true, "", true, INSPECT},
                      ClickCase{"AlwaysOne", Mode::Always, false, false, "", true, INSPECT},
                      ClickCase{"NeverTwo", Mode::Never, true, false, "Window.Open", false, INSPECT}),
    [](const auto& info) { return std::string(info.param.what); });

// Invoking by name passes over both switches that are off here: the interaction's own and the
// object's. What it does check is the name, including its case, so "open" is refused with a log
// line.
TEST_F(Interactables, InvokeInteractionRunsADisabledInteractionOfAnObjectThatIsNotInteractable) {
  auto& window = Window([](RegisteredInteractable& w) {
    w._interactions[0]._enabled = false;
    w._localIsInteractable = false;
  });
  Listen({"Window.Open"});
  EXPECT_TRUE(window.InvokeInteraction("Open"));
  EXPECT_FALSE(window.InvokeInteraction("open"));
  EXPECT_TRUE(world.log().Contains("Cannot invoke interaction <i>'open'</i>: invalid name!"));
  world.Step();
  EXPECT_THAT(heard, ElementsAre(At(Frame(), "Window.Open")));
  EXPECT_EQ(window.Interaction()->name, "Open");
}

// All three callbacks run inside HandleClick itself, so no step of the world is needed before the
// check.
TEST_F(Interactables, HandleClickFiresItsThreeCallbacksInOrderWithTheClickedObject) {
  auto& window = Window();
  std::vector<std::string> order;
  window.onInteracted.Add(engine::Delegate<void()>([&] { order.push_back("interacted"); }));
  window.onClicked.AddListener(engine::Delegate<void()>([&] { order.push_back("clicked"); }));
  window.onClickedWithContext.Add(
      engine::Delegate<void(InteractionContext&)>([&](InteractionContext& context) {
        order.push_back(context.interactable.Get() == &window ? "context" : "wrong context");
      }));
  window.HandleClick();
  EXPECT_THAT(order, ElementsAre("interacted", "clicked", "context"));
}

// ----- states, clips and their end -----

TEST_F(Interactables, WaitUntilFinishedSendsTheRefusedInteractionsEventButKeepsTheState) {
  // No animation mode is set here, so the window has its default, which refuses a new state while
  // a clip runs.
  auto& window = Window();
  Listen({"Window.Open", "Window.Close", "Window.Open.AnimationEnded", "Window.Close.AnimationEnded"});
  window.InvokeInteraction("Open");
  world.Step(3);
  // If "Open" is invoked in frame F, its event is heard in F + 1. After three steps "Close"
  // follows and is heard in F + 4, which is the value kept here. So refused - 3 is F + 1, and the
  // end event of "Open" comes ten frames after that.
  const int refused = Frame() + 1;
  window.InvokeInteraction("Close");
  // Runs well past the end of the first clip, so an end event for the refused "Close" would show
  // up in the list.
  world.Step(20);
  EXPECT_EQ(window.Interaction()->name, "Open");
  EXPECT_THAT(heard, ElementsAre(At(refused - 3, "Window.Open"), At(refused, "Window.Close"),
                                 At(refused - 3 + 10, "Window.Open.AnimationEnded")));
  EXPECT_FALSE(window.DuringAnimation());
}

// The parameter tells whether the window is made before the update hub and the ride root or after
// them; the end event must come in the same frame either way.
class ClipEnd : public InteractableRide, public ::testing::WithParamInterface<bool> {
 protected:
  // Leaves the hub and the ride root to the test, which needs to choose when they are made.
  ClipEnd() : InteractableRide(false) {}
};

TEST_P(ClipEnd, IsSentOnceInTheFrameAfterTheClipStoppedWhateverWasMadeFirst) {
  const bool interactableFirst = GetParam();
  RegisteredInteractable* window = nullptr;
  // Made inactive, so that its creation hook waits until the hub and the ride root exist.
  if (interactableFirst) window = &Window([](RegisteredInteractable&) {}, false);
  MakeUpdateManager();
  MakeRideRoot();
  if (interactableFirst) {
    window->node().SetActive(true);
  } else {
    window = &Window();
  }
  Listen({"Window.Open.AnimationEnded"});
  window->InvokeInteraction("Open");
  const int started = Frame();
  int stopped = 0;
  // Eleven steps are enough for the clip and its event; the other four would reveal a second
  // event.
  for (int i = 0; i < 15; ++i) {
    world.Step();
    // Keeps the first frame in which the clip no longer plays; zero means that none was found yet.
    if (!stopped && !animation->isPlaying()) stopped = Frame();
  }
  EXPECT_EQ(stopped, started + 10) << "ten frames of the clip";
  // The end is noticed one frame after the clip stopped, so with a start in frame F the event is
  // heard in F + 11.
  EXPECT_THAT(heard, ElementsAre(At(stopped + 1, "Window.Open.AnimationEnded")));
}

INSTANTIATE_TEST_SUITE_P(CreationOrder, ClipEnd, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "InteractableFirst" : "HubFirst"; });

// Three frames are 0.375 s of a 1.25 s clip, a progress of 0.3. The opposite clip then starts at 1
// - 0.3 = 0.7, where the pose matches if the two clips mirror each other.
TEST_F(Interactables, PlayMirroredStartsTheNewClipWhereTheOldOneWouldMeetIt) {
  auto& window = Window([](RegisteredInteractable& w) {
    w._animationMode = RegisteredInteractable::AnimationMode::PlayMirrored;
  });
  window.InvokeInteraction("Open");
  world.Step(3);
  EXPECT_NEAR(window.AnimationProgress(), 0.3f, 1e-4f);
  window.InvokeInteraction("Close");
  EXPECT_EQ(window.Interaction()->name, "Close");
  EXPECT_NEAR(window.AnimationProgress(), 0.7f, 1e-4f);
  // The old clip is switched off, so that it does not play alongside the new one.
  EXPECT_FALSE((*animation)["WindowOpen"]->enabled());
}

TEST_F(Interactables, ACliplessStateOrAnObjectWithoutAnimationChangesStateAndSoundButSendsNoEnd) {
  // The clip is taken away while the sound stays, which separates what depends on the clip from
  // what does not.
  auto& window = Window([](RegisteredInteractable& w) { w._interactions[0].animationClip = nullptr; });
  Listen({"Window.Open", "Window.Open.AnimationEnded"});
  window.InvokeInteraction("Open");
  EXPECT_FALSE(window.DuringAnimation());
  // The sound starts within the call itself, before any step.
  EXPECT_THAT(Playing(), ElementsAre("event:/car/window_open"));
  world.Step(15);
  EXPECT_THAT(heard, ElementsAre(At(Frame() - 14, "Window.Open")));
  // Without a clip the progress reads as finished.
  EXPECT_EQ(window.AnimationProgress(), 1.0f);
}

TEST_F(Interactables, SoundsStopWithTheClipOrWithTheNextStateAsTheirSyncModeSays) {
  using Sync = Interaction::SoundSyncMode;
  auto& window = Window([](RegisteredInteractable& w) {
    // In this mode a new state is accepted while a clip still runs, so the test can go on without
    // waiting.
    w._animationMode = RegisteredInteractable::AnimationMode::PlayFromStart;
    w._interactions[1].soundSync = Sync::SyncWithState;
  });
  window.InvokeInteraction("Open");
  world.Step(5);
  EXPECT_THAT(Playing(), ElementsAre("event:/car/window_open"));
  // Eleven frames after the start, one more than the clip needs.
  world.Step(6);
  EXPECT_THAT(Playing(), IsEmpty()) << "SyncWithAnimation: stopped when the clip ended";

  // Changed on the live window; the new mode applies from the next time the interaction runs.
  window._interactions[0].soundSync = Sync::NoSync;
  window.InvokeInteraction("Open");
  world.Step(15);
  EXPECT_THAT(Playing(), ElementsAre("event:/car/window_open")) << "NoSync plays on";
  // Even a sound without sync ends here, because the emitter drops it to play the next one.
  window.InvokeInteraction("Close");
  EXPECT_THAT(Playing(), ElementsAre("event:/car/window_close")) << "the emitter plays one event at a time";
}

TEST_F(Interactables, ResetStateMidClipRestoresTheStartPoseSilentlyAndLeavesNothingTracked) {
  auto& window = Window();
  int changes = 0;
  window.onStateChanged.AddListener(engine::Delegate<void()>([&] { ++changes; }));
  window.InvokeInteraction("Open");
  world.Step(3);
  // Disabled on purpose, so that the reset can be seen to enable it again.
  window.DisableInteraction("Open");
  window.ResetState(true, false);
  EXPECT_EQ(window.Interaction()->name, "Close");
  EXPECT_FALSE(window.DuringAnimation());
  EXPECT_TRUE(window.interactions()[0].Enabled);
  // One change for "Open" and one for the return to the start state.
  EXPECT_EQ(changes, 2);
  // Steps past the point where the interrupted clip would have ended, so leftover tracking would
  // have time to act.
  world.Step(15);
  window.InvokeInteraction("Open");
  EXPECT_TRUE(window.DuringAnimation()) << "a WaitUntilFinished object takes a state again";
}

// ----- what breaks while a clip is tracked -----

TEST_F(Interactables, AnAnimationComponentDestroyedWhileTrackedLogsOnceAndFreesTheObject) {
  auto& window = Window();
  Listen({"Window.Open.AnimationEnded"});
  window.InvokeInteraction("Open");
  world.Step(2);
  // Destroys just the component; the window and its tracking live on and must cope with the
  // missing animation.
  engine::Object::Destroy(animation);
  world.Step(5);
  // Five steps but one log line: the tracking gives up at the first failure instead of reporting
  // it again in each frame.
  EXPECT_EQ(world.log().Matching("_animation is null, avoided MissingReferenceException").size(), 1u);
  EXPECT_FALSE(window.DuringAnimation());
  EXPECT_THAT(heard, IsEmpty());
  // The window would refuse "Close" if it still counted itself as animating.
  EXPECT_TRUE(window.SetStateFromGameplay("Close", 0)) << "no longer refused";
}

TEST_F(Interactables, DestroyedWhileTrackedOrMadeWithoutAHubTheObjectLeavesNoTrackingBehind) {
  auto& window = Window();
  window.InvokeInteraction("Open");
  engine::Object::Destroy(&window.node());
  // Covers the rest of the clip, so tracking that still pointed to the destroyed window would have
  // shown up as an error.
  world.Step(15);
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0);

  engine::Object::Destroy(updates);
  world.Step();
  auto& late = Window();
  late.InvokeInteraction("Open");
  // Without the hub a clip is not tracked, so the window does not count as animating, but its
  // state changes all the same.
  EXPECT_FALSE(late.DuringAnimation());
  EXPECT_EQ(late.Interaction()->name, "Open");
}

// ----- save game -----

class SaveGame : public InteractableRide {
 protected:
  // Adds three interactions in the setup, before the creation hook runs. The window then holds
  // Open, Close, A, B and C in this order.
  RegisteredInteractable& Switch() {
    return Window([](RegisteredInteractable& w) {
      for (const char* name : {"A", "B", "C"}) w._interactions.emplace_back(name);
    });
  }
};

// The saved list acts as a set: its order does not matter, and the results come in the window's
// own order. Interactions not on the list are disabled, here "Close" and "A".
TEST_F(SaveGame, RestoringEnablesExactlyTheSavedInteractions) {
  auto& window = Switch();
  EXPECT_TRUE(window.SetStateFromSavegame("Open", 1.0f, {"C", "Open", "B"}));
  EXPECT_THAT(Names(window.FilterInteractions(true)), ElementsAre("Open", "B", "C"));
  EXPECT_THAT(Names(window.FilterInteractions(false)), ElementsAre("Close", "A"));
  window.SetStateFromSavegame("Open", 1.0f, {"Nope"});
  EXPECT_TRUE(world.log().Contains("Cannot enable interaction <i>'Nope'</i>: invalid name!"));
}

TEST_F(SaveGame, AClipSavedMidWayResumesWithItsSoundAndOneSavedAtItsEndIsSilent) {
  auto& window = Window();
  Listen({"Window.Open.AnimationEnded"});
  ASSERT_TRUE(window.SetStateFromSavegame("Open", 0.5f, {"Open", "Close"}));
  EXPECT_NEAR(window.AnimationProgress(), 0.5f, 1e-5f);
  EXPECT_THAT(Playing(), ElementsAre("event:/car/window_open"));
  // Half of the ten frames are left, so the clip stops after five steps and its end is heard in
  // the sixth.
  world.Step(6);
  EXPECT_THAT(heard, ElementsAre(At(Frame(), "Window.Open.AnimationEnded")));
  EXPECT_THAT(Playing(), IsEmpty());

  heard.clear();
  // A clip saved at its end has nothing left to play and starts no sound, yet its end event is
  // still sent.
  ASSERT_TRUE(window.SetStateFromSavegame("Open", 1.0f, {"Open", "Close"}));
  EXPECT_THAT(Playing(), IsEmpty());
  world.Step(2);
  EXPECT_THAT(heard, ElementsAre(At(Frame(), "Window.Open.AnimationEnded"))) << "the frame after it stopped";
}

TEST_F(SaveGame, AProgressOutsideTheClipIsClampedWithOneWarningNamingTheObject) {
  auto& window = Window([](RegisteredInteractable& w) {
    // The cases run on one window, and this mode keeps a state from being refused while the clip
    // of the previous case is still tracked.
    w._animationMode = RegisteredInteractable::AnimationMode::PlayFromStart;
  });
  struct Case {
    float saved;
    float restored;
  };
  // Infinity and 1.5 go to the end and -2 goes to the start. NaN fails every comparison, so it
  // needs a rule of its own; it counts as finished.
  for (const Case& c :
       {Case{1.5f, 1.0f}, Case{-2.0f, 0.0f}, Case{std::numeric_limits<float>::quiet_NaN(), 1.0f},
        Case{std::numeric_limits<float>::infinity(), 1.0f}}) {
    // The log and the emitter keep their contents between cases, and both are read again for each
    // one.
    world.log().Clear();
    emitter->Stop();
    ASSERT_TRUE(window.SetStateFromSavegame("Open", c.saved, {"Open"}));
    const auto warnings = world.log().Matching("<i>'Window'</i> is not between 0 and 1");
    EXPECT_EQ(warnings.size(), 1u) << c.saved;
    EXPECT_NEAR((*animation)["WindowOpen"]->normalizedTime(), c.restored, 1e-6f) << c.saved;
    // A clip restored at its end is silent, while the one clamped to 0 plays from the start with
    // its sound.
    EXPECT_EQ(Playing().empty(), c.restored == 1.0f) << c.saved;
  }
}

TEST_F(SaveGame, APickedUpObjectIsSwitchedOffThroughItsActivateableOrElseItsNode) {
  auto& window = Window();
  auto& activateable = window.node().AddComponent<RegisteredActivateable>();
  window.wasAddedToInventory = true;
  // False tells that no state was restored: for a picked-up object the saved state is ignored and
  // the object is switched off.
  EXPECT_FALSE(window.SetStateFromSavegame("Open", 1.0f, {}));
  EXPECT_FALSE(activateable.currentState);
  EXPECT_FALSE(window.node().activeSelf());
  EXPECT_EQ(window.Interaction()->name, "Close") << "no state is set";

  // This object has no activateable, so its node is switched off directly and a log line warns
  // that it may reappear after a reload.
  engine::Node& mug = world.CreateNode("Mug");
  auto& bare = mug.AddComponent<RegisteredInteractable>();
  bare.wasAddedToInventory = true;
  EXPECT_FALSE(bare.SetStateFromSavegame("", 1.0f, {}));
  EXPECT_TRUE(
      world.log().Contains("Interactable Mug is picked up to inventory and needs to be disabled. But no "
                           "Activateable is found on the same SceneNode, so this might cause it to "
                           "reappear when reloading after this point!"));
  EXPECT_FALSE(mug.activeSelf());
}

// ----- inventory -----

TEST_F(Interactables, APickupPlaysTheInventoryInteractionAndSwitchesTheObjectOffWhenItsClipEnds) {
  auto& window = Window([](RegisteredInteractable& w) { w._inventoryInteractionName = "Open"; });
  auto& activateable = window.node().AddComponent<RegisteredActivateable>();
  Listen({"Window.Open"});
  window.OnAddedToInventory();
  EXPECT_TRUE(window.wasAddedToInventory);
  // The object stops being interactable at once, although its clip is still running.
  EXPECT_FALSE(window.IsInteractable());
  world.Step(5);
  // Five steps were made and the event was heard in the first of them, hence the current frame
  // minus four.
  EXPECT_THAT(heard, ElementsAre(At(Frame() - 4, "Window.Open")));
  EXPECT_TRUE(activateable.currentState) << "still playing its clip";
  // Eleven steps in all, which is one past the last frame of the clip.
  world.Step(6);
  EXPECT_FALSE(activateable.currentState);
}

TEST_F(Interactables, APickupWhoseInventoryInteractionWasNotFoundSwitchesOffAtOnce) {
  auto& window = Window([](RegisteredInteractable& w) { w._inventoryInteractionName = "Take"; });
  // The name is looked up when the window is created, so the line is in the log before any pickup.
  EXPECT_TRUE(world.log().Contains("Inventory interaction <i>'Take'</i> could not be found!"));
  auto& activateable = window.node().AddComponent<RegisteredActivateable>();
  window.OnAddedToInventory();
  // With no interaction to play there is no clip to wait for, and the state stays as it was.
  EXPECT_FALSE(activateable.currentState);
  EXPECT_EQ(window.Interaction()->name, "Close");
}

TEST_F(Interactables, TheInventoryOpenerOpensTheInventoryOnAFlatClickWhileItMay) {
  RegisteredInteractable& backpack = InventoryOpener();
  ASSERT_TRUE(backpack.canOpenInventory());
  backpack.HandleClick();
  // The click only requests the screen; it becomes the top menu in the steps that follow.
  EXPECT_TRUE(ui->IsPushPending()) << "the inventory is on its way";
  world.Step(2);
  EXPECT_EQ(ui->TopMenu(), ui->inventoryController.Get());
  EXPECT_EQ(ui->DisplayedLookAt(), nullptr) << "the backpack replaces the click reaction";

  // Takes away the interaction the opening depends on, so the next click must not request the
  // screen again.
  backpack.DisableInteraction("Open");
  backpack.HandleClick();
  EXPECT_FALSE(ui->IsPushPending()) << "not while it may not open the inventory";
  EXPECT_EQ(ui->ScreenHistory().Screens.size(), 1u);
}

TEST_F(Interactables, TheInventoryOpenerOpensTheInventoryOnAClickInVRToo) {
  RegisteredInteractable& backpack = InventoryOpener();
  // This flag is static and outlives the test; the fixture's destructor switches it off again.
  VR::OXR::enabled = true;
  backpack.HandleClick();
  EXPECT_TRUE(ui->IsPushPending());
  world.Step(2);
  EXPECT_EQ(ui->TopMenu(), ui->inventoryController.Get());
}

// ----- hover, distance, enabling -----

TEST_F(Interactables, HoverWithoutAHighlightForcesTheMarkersPanelAndSaysSo) {
  auto& window = Window();
  UI::UIInteractable* marker = markers->GetUIInteractableForInteractable(window);
  ASSERT_NE(marker, nullptr);
  EXPECT_TRUE(window.NeedsCanvas());
  // The window has no highlight of its own, so hovering forces its marker to be visible instead.
  window.StartHighlight();
  EXPECT_TRUE(marker->ForceVisible);
  EXPECT_TRUE(world.log().Contains("[Interactable] Force interactable 'Window' visible."));
  window.EndHighlight();
  EXPECT_FALSE(marker->ForceVisible);
  EXPECT_TRUE(world.log().Contains("[Interactable] Stop forcing interactable 'Window' visible."));

  // With the marker records gone, ending the highlight finds no marker and must log that rather
  // than use a null pointer.
  engine::Object::Destroy(markers);
  world.Step();
  window.EndHighlight();
  EXPECT_TRUE(world.log().Contains(
      "[Interactable] FAILED Stop forcing interactable 'Window', uiInteractable is NULL."));
}

TEST_F(Interactables, FarAwayMutedOrSwitchedOffObjectsAreNotInteractable) {
  auto& window = Window();
  std::vector<bool> told;
  window.onLocalIsInteractableChanged.Add(engine::Delegate<void(bool)>([&](bool v) { told.push_back(v); }));
  // The limit applies to the squared distance and is inclusive: 1000 is still near enough, about
  // 31.6 units, while 1000.5 is too far.
  window.SetSqrDistanceToPlayer(1000.0f);
  EXPECT_TRUE(window.IsInteractable());
  window.SetSqrDistanceToPlayer(1000.5f);
  EXPECT_FALSE(window.IsInteractable());
  // While this is off a new distance no longer updates the far-away flag, so the window stays not
  // interactable even at 5.
  window.disableIfFarAway = false;
  window.SetSqrDistanceToPlayer(5.0f);
  EXPECT_FALSE(window.IsInteractable()) << "the flag keeps its last value while hiding is off";
  window.disableIfFarAway = true;
  // Clears the far-away flag, so that the next refusal can come from the mute alone.
  window.SetSqrDistanceToPlayer(5.0f);
  root->MuteInteractions();
  EXPECT_FALSE(window.IsInteractable());
  root->UnmuteInteractions();
  // The window was already switched on, and the callback still reports true, so it tells of each
  // call and not just of changes. Distance and mute do not reach it.
  window.SetIsInteractable(true);
  window.SetIsInteractable(false);
  EXPECT_FALSE(window.IsInteractable());
  EXPECT_THAT(told, ElementsAre(true, false));
}

TEST_F(Interactables, EnablingOperationsNameTheInteractionTheyCannotFind) {
  auto& window = Window();
  window.EnableInteraction("Opne");
  window.DisableInteraction("Opne");
  // True and false lead to different messages, "unskippable" and "skippable", so both are tried.
  window.SetInteractionUnskippable("Opne", true);
  window.SetInteractionUnskippable("Opne", false);
  for (const char* line : {"Cannot enable interaction <i>'Opne'</i>: invalid name!",
                           "Cannot disable interaction <i>'Opne'</i>: invalid name!",
                           "Cannot set interaction <i>'Opne'</i> unskippable: invalid name!",
                           "Cannot set interaction <i>'Opne'</i> skippable: invalid name!"})
    EXPECT_TRUE(world.log().Contains(line)) << line;
  window.SetInteractionUnskippable("Open", true);
  EXPECT_TRUE(window.interactions()[0].unskipable);
}

TEST_F(Interactables, CreationKeysTheInteractionsByNodeAndRaisesTheSelectionDistance) {
  // Set in the setup because the creation hook raises values that are too small, here 0.05 to 0.1.
  auto& window = Window([](RegisteredInteractable& w) { w.selectionDistance = 0.05f; });
  EXPECT_EQ(window.interactions()[1].LocalizationKey, "Window.Close");
  EXPECT_EQ(window.interactions()[1].locaKey().type, Cindervale::LocaKeyType::Interaction);
  EXPECT_EQ(window.locaKey().type, Cindervale::LocaKeyType::Interactable);
  EXPECT_EQ(window.selectionDistance, 0.1f);
  // Creation also registers the window under the name of its node.
  EXPECT_EQ(GameManager::FindInteractable("Window").Get(), &window);
  EXPECT_EQ(window.Interaction()->name, "Close") << "the start state";
}

TEST_F(Interactables, LookAtSoundsPlayUnlessTheTriggeredInteractionHasItsOwn) {
  auto& window =
      Window([](RegisteredInteractable& w) { w._enterLookAtSoundEvent = "event:/car/window_look"; });
  // "Open" has a sound of its own, so the look-at sound is held back; this call does not start the
  // sound of "Open" either.
  window.TriggerLookAtSound(LookAtEvent::Enter, &window.interactions()[0]);
  EXPECT_THAT(Playing(), IsEmpty());
  window.TriggerLookAtSound(LookAtEvent::Exit, nullptr);
  EXPECT_THAT(Playing(), IsEmpty()) << "no exit sound is set";
  window.TriggerLookAtSound(LookAtEvent::Enter, nullptr);
  EXPECT_THAT(Playing(), ElementsAre("event:/car/window_look"));
}

// Positions to the side and below fall outside the view, but the point five units behind counts as
// visible, because the check does not look at depth.
TEST_F(Interactables, VisibleMeansInsideTheMainCamerasViewWhateverTheDepth) {
  auto& window = Window();
  EXPECT_FALSE(window.IsVisible()) << "no main camera";
  engine::Node& eye = world.CreateNode("Player Camera");
  eye.AddComponent<engine::Camera>();
  cameras->registeredMainCamera = &eye.AddComponent<RegisteredCamera>();
  struct Case {
    engine::Vector3 at;
    bool visible;
  };
  for (const Case& c : {Case{{0, 0, 5}, true}, Case{{0, 0, -5}, true}, Case{{50, 0, 5}, false}, Case{{0, -9, 5}, false}}) {
    window.node().SetPosition(c.at);
    EXPECT_EQ(window.IsVisible(), c.visible) << c.at.x << " " << c.at.y << " " << c.at.z;
  }
}

// ----- icons -----

TEST(InteractionIconList, FindsTheIconByTheKeysLastPartElseTheDefault) {
  auto sprite = [](const char* name) {
    auto s = std::make_shared<engine::Sprite>();
    s->name = name;
    return s;
  };
  InteractionIconList list;
  // The default entry stands in the middle, so it has to be found by its name and not by its
  // place.
  list.interactions = {{"Open", sprite("open")}, {"Default", sprite("hand")}, {"Close", sprite("close")}};
  struct Case {
    const char* key;
    const char* icon;
  };
  // The text after the last dot decides, so "Car.Window.Close" finds "Close". "Window." has an
  // empty last part and gets the default icon, as the unknown "Crank" does.
  for (const Case& c : {Case{"Window.Open", "open"}, Case{"Close", "close"}, Case{"Window.Crank", "hand"},
                        Case{"Window.", "hand"}, Case{"Car.Window.Close", "close"}})
    EXPECT_EQ(list.FindIconSprite(Cindervale::LocaKey::Interaction(c.key))->name, c.icon) << c.key;
  // Removes the default entry, after which an unknown key yields null, so callers must be ready
  // for a missing sprite.
  list.interactions.erase(list.interactions.begin() + 1);
  EXPECT_EQ(list.FindIconSprite(Cindervale::LocaKey::Interaction("Window.Crank")), nullptr);
}

}  // namespace
}  // namespace Roadmoor::testing
