/*
 * Drives a locked box of four drum sets through clicks, simulated time and story events, and
 * checks how drums turn, bars slide and hints glow. Box builds the pieces and links them through
 * `drumPairs`; Started then makes the selection controller, steps once and starts the puzzle.
 * Results are read from the pair's flags, the animator's state and the events heard. A set becomes
 * free when the bar before it slides out and blocked when that bar slides back, so the order of
 * slides matters. A separate test covers the VR effect that lifts the box.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/GlowEffect.h"
#include "engine/render/HighlightEffect.h"
#include "puzzles/lockedbox/Bar.h"
#include "puzzles/lockedbox/Drum.h"
#include "puzzles/lockedbox/LockedBoxPuzzleEffect.h"
#include "puzzles/lockedbox/OpenBoxPuzzleSystemV2.h"
#include "tests/puzzles/CloseUpFixture.h"
#include "vr/OXR.h"

namespace Roadmoor::testing {
namespace {

using ::testing::ElementsAre;
using Icon = Drum::Icon;

// Each state name carries the set number, as in "Set2_SlideOut", so Played can tell which slide
// ran and a state of another set does not match.
std::shared_ptr<engine::AnimatorController> BarStates(int set) {
  auto controller = std::make_shared<engine::AnimatorController>();
  engine::AnimatorControllerLayer base;
  base.states.push_back({"Idle", 1.0f, false, 1.0f, {}});
  for (const char* suffix : {"_Shake", "_Shake2", "_SlideOut", "_SlideIn", "_FailedSlide"})
    base.states.push_back({fmt::format("Set{}{}", set, suffix), 1.0f, false, 1.0f, {}});
  controller->layers = {base};
  return controller;
}

// The box with four sets in a row, left to right; a set's drums show `start` and want
// `correct`. Each drum sends "Drum<set><a|b>" when picked.
class LockedBoxTest : public CloseUpTest {
 protected:
  // The default icons are one side apart: a single turn takes `start` to `correct`, which SolveSet
  // relies on. Changing one of them alone breaks it.
  struct Options {
    int sides = 8;
    Icon start = Icon::Hangglider;
    Icon correct = Icon::Restaurant;
    bool bars = true;
  };

  OpenBoxPuzzleSystemV2& Box(Options options) {
    // Awake first: the pieces find it when they wake.
    box = &world.CreateWith<OpenBoxPuzzleSystemV2>("LockedBox");
    box->sidesProDrum = options.sides;
    // Short enough for the 8 steps after a click to outlast a turn.
    box->rotationTime = 0.05f;
    box->numberOfTurns = 1;
    box->speedMultiplier = 3000.0f;
    box->carRig = &world.CreateNode("CarRig");
    box->carRig->SetPosition({1, 2, 3});
    // The size is fixed before the loop because `pair` refers into the vector, and growing it
    // later would leave that reference dangling.
    box->drumPairs.resize(4);
    const engine::Vector2 centre = Centre();
    for (int set = 0; set < 4; ++set) {
      DrumPair& pair = box->drumPairs[static_cast<std::size_t>(set)];
      for (int k = 0; k < 2; ++k) {
        const std::string name = fmt::format("Drum{}{}", set + 1, k ? 'b' : 'a');
        Drum& drum = Piece<Drum>(name, centre + engine::Vector2(0.1f * static_cast<float>(set - 2), 0.05f * static_cast<float>(k)),
                                 [&](Drum& d) {
                                   d.objectName = name;
                                   d.currentIcon = options.start;
                                   d.correctIcon = options.correct;
                                   d.glowHighlight = &d.node().AddComponent<engine::GlowEffect>();
                                   d.node().AddComponent<engine::HighlightEffect>();
                                 });
        (k ? pair.drum2 : pair.drum1) = &drum;
      }
      if (!options.bars) continue;
      pair.bar = &Piece<Bar>(fmt::format("Bar{}", set + 1), centre + engine::Vector2(0.1f * static_cast<float>(set - 2), -0.05f),
                             [&](Bar& b) {
                               b.glowHighlight = &b.node().AddComponent<engine::GlowEffect>();
                               b.node().AddComponent<engine::HighlightEffect>();
                               auto& animator = b.node().AddComponent<engine::Animator>();
                               animator.SetRuntimeAnimatorController(BarStates(set + 1));
                               b.animator = &animator;
                               b.selectionPivotBeforeSlide = &world.CreateNode(fmt::format("Bar{}In", set + 1));
                               b.selectionPivotAfterSlide = &world.CreateNode(fmt::format("Bar{}Out", set + 1));
                             });
    }
    return *box;
  }
  OpenBoxPuzzleSystemV2& Started(Options options) {
    Box(options);
    controller = &Controller();
    world.Step();
    box->StartPuzzleSystem();
    return *box;
  }

  // `number` runs from 1 to 4. Zero would wrap round to a huge unsigned index and read outside the
  // vector.
  DrumPair& Set(int number) { return box->drumPairs[static_cast<std::size_t>(number) - 1]; }
  Drum& DrumOf(int set, int k) { return k == 1 ? *Set(set).drum1 : *Set(set).drum2; }
  Bar& BarOf(int set) { return *Set(set).bar; }
  // Invoking the event directly passes by the controller, so a click arrives even while selection
  // is off or the piece is not interactable. Refusing it is then up to whatever handles the event.
  void Click(ZETOSelectable& piece) { piece.onClicked.Invoke(); }
  // Picks the drum, then turns it `turns` times, each to its end.
  void Turn(Drum& drum, int turns) {
    // The first click on a drum merely picks it, so it is left out when the drum was the last
    // element clicked; otherwise the drum would turn once too often.
    if (box->lasClickedElement.Get() != &drum) Click(drum);
    for (int i = 0; i < turns; ++i) {
      Click(drum);
      world.Step(8);
    }
  }
  // Works from the start icons only, because it turns each drum once and does not look where it
  // stands.
  void SolveSet(int set) {
    Turn(DrumOf(set, 1), 1);
    Turn(DrumOf(set, 2), 1);
  }
  std::string Played(int set) {
    const auto info = BarOf(set).animator->GetCurrentAnimatorStateInfo(0);
    for (const char* suffix : {"_Shake", "_Shake2", "_SlideOut", "_SlideIn", "_FailedSlide"}) {
      const std::string state = fmt::format("Set{}{}", set, suffix);
      if (info.IsName(state)) return state;
    }
    return "Idle";
  }
  bool Glows(LockedBoxElement& e) { return e.glowHighlight->glowing; }

  OpenBoxPuzzleSystemV2* box = nullptr;
  ZETOSelectablesController* controller = nullptr;
};

TEST_F(LockedBoxTest, ADrumIsPickedThenTurnsOneSideAClickWrappingAtTheSideCount) {
  Started({.start = static_cast<Icon>(9)});
  Listen({"Drum1a"});
  Drum& drum = DrumOf(1, 1);
  // An icon beyond the sides is replaced by 0 and not wrapped: 9 modulo 8 would have given 1.
  EXPECT_EQ(drum._current, 0) << "9 of 8 starts as 0";
  // A full circle over 8 sides: 360 / 8 = 45 degrees a turn.
  EXPECT_FLOAT_EQ(box->rotationAngle, 45.0f);
  Click(drum);
  world.Step();
  EXPECT_THAT(heard, ElementsAre("Drum1a"));
  EXPECT_TRUE(Glows(drum));
  EXPECT_EQ(drum._current, 0) << "the pick does not turn";

  Click(drum);
  EXPECT_TRUE(drum.isRotating);
  EXPECT_FALSE(drum.interactable());
  Click(drum);  // during the turn: ignored
  world.Step(8);
  EXPECT_FALSE(drum.isRotating);
  EXPECT_TRUE(drum.interactable());
  EXPECT_EQ(drum._current, 1);
  EXPECT_NEAR(glm::degrees(glm::angle(drum.node().localRotation())), 45.0f, 1e-3f);
  for (int turn = 2; turn <= 7; ++turn) {
    Click(drum);
    world.Step(8);
  }
  EXPECT_EQ(drum._current, 7);
  // Seven turns were clicked; neither the pick nor the click ignored during the first turn is
  // counted.
  EXPECT_EQ(drum.clicksInaRow, 7);
  Click(drum);  // the eighth turn click in a row turns
  world.Step(8);
  EXPECT_EQ(drum._current, 0) << "7 advances to 0";
  EXPECT_THAT(heard, ElementsAre("Drum1a"));
  Click(drum);  // the ninth sends the name again, then turns
  world.Step(8);
  EXPECT_THAT(heard, ElementsAre("Drum1a", "Drum1a"));
  EXPECT_EQ(drum._current, 1);
  EXPECT_EQ(drum.clicksInaRow, 1);
}

TEST_F(LockedBoxTest, WithoutSidesTheStartLogsOnceAndNoDrumTurns) {
  Started({.sides = 0});
  EXPECT_EQ(world.log().Matching("sidesProDrum is 0").size(), 1u);
  Drum& drum = DrumOf(2, 1);
  Click(drum);
  Click(drum);
  world.Step(8);
  EXPECT_FALSE(drum.isRotating);
  EXPECT_EQ(drum.node().localRotation(), engine::QuaternionIdentity());
}

TEST_F(LockedBoxTest, BarsSlideOnlyWhenSolvedAndFreeAndEachSlideMovesTheChain) {
  Started({});
  Listen({"DrumSet1", "DrumSet2", "DrumSet3", "DrumSet4"});
  EXPECT_TRUE(Set(1).unblocked);
  EXPECT_FALSE(Set(2).unblocked);
  EXPECT_FALSE(inputManager.selectionActive) << "off until the story zooms in";
  Click(BarOf(1));
  world.Step();
  EXPECT_EQ(Played(1), "Set1_Shake") << "not solved";
  EXPECT_EQ(box->lasClickedElement.Get(), &BarOf(1));

  // Solving does not free a set. Only set 1 is free here, since set 2 waits for bar 1 and set 3
  // for bar 2.
  for (int set = 1; set <= 3; ++set) SolveSet(set);
  ASSERT_TRUE(Set(1).solved && Set(2).solved && Set(3).solved);
  Click(BarOf(2));
  world.Step();
  EXPECT_EQ(Played(2), "Set2_FailedSlide") << "solved but blocked";
  Click(BarOf(1));
  world.Step();
  Click(BarOf(2));
  world.Step();
  EXPECT_EQ(Played(1), "Set1_SlideOut");
  EXPECT_EQ(Played(2), "Set2_SlideOut");
  EXPECT_THAT(heard, ElementsAre("DrumSet1", "DrumSet2"));
  EXPECT_EQ(BarOf(2).selectionPivot.Get(), BarOf(2).selectionPivotAfterSlide.Get());

  // With bar 2 out, bar 1 is held in turn. Sliding bar 2 back frees set 1 and blocks set 3, so the
  // chain has to be undone from its far end.
  Click(BarOf(1));
  world.Step();
  EXPECT_EQ(Played(1), "Set1_Shake2") << "out, but blocked by set 2";
  EXPECT_TRUE(Set(3).unblocked) << "the solved set 3 is free";
  Click(BarOf(2));
  world.Step();
  EXPECT_EQ(Played(2), "Set2_SlideIn");
  EXPECT_FALSE(Set(3).unblocked);
  EXPECT_TRUE(Set(1).unblocked);
  EXPECT_EQ(BarOf(2).selectionPivot.Get(), BarOf(2).selectionPivotBeforeSlide.Get());
  Click(BarOf(3));
  world.Step();
  EXPECT_EQ(Played(3), "Set3_FailedSlide");
  // Bar 1 is still out, so this slides bar 2 out a second time, and the lack of a second
  // "DrumSet2" is what is checked.
  Click(BarOf(2));
  world.Step();
  EXPECT_THAT(heard, ElementsAre("DrumSet1", "DrumSet2")) << "only a first slide tells the story";
}

TEST_F(LockedBoxTest, ASolvedSetHintsWithItsBarGlowAfterTenSecondsOnlyWhileFreeAndNeverSlid) {
  Started({});
  SolveSet(1);
  SolveSet(2);
  // Set 1 has been solved for slightly longer than this, as solving set 2 took steps too; the half
  // second left before 10 has to cover them.
  world.StepSeconds(9.5);
  EXPECT_FALSE(Glows(BarOf(1)));
  world.StepSeconds(1.0);
  EXPECT_TRUE(Glows(BarOf(1)));
  EXPECT_FALSE(Glows(BarOf(2))) << "blocked";
  Turn(DrumOf(1, 1), 1);
  EXPECT_FALSE(Glows(BarOf(1))) << "unsolved again: the hint goes and its time restarts";
  // One turn past the solution plus seven make the full circle of 8, back on the correct icon.
  Turn(DrumOf(1, 1), 7);
  ASSERT_TRUE(Set(1).solved);
  Click(BarOf(1));  // out, and back in: free again, but slid before
  Click(BarOf(1));
  ASSERT_TRUE(Set(1).unblocked);
  Hub().eventSystem.SendEvent("UnhighlighSet1");
  world.StepSeconds(10.5);
  EXPECT_FALSE(Glows(BarOf(1))) << "slid out before";
  EXPECT_FALSE(Glows(BarOf(2))) << "blocked again";
}

TEST_F(LockedBoxTest, TheStoryHandsTheSelectionBackAndTheFourthFirstSlideSpinsEveryDrum) {
  Started({});
  Listen({"DrumSet4"});
  Hub().eventSystem.SendEvent("onZoomedIn");
  world.Step();
  EXPECT_TRUE(inputManager.selectionActive);
  EXPECT_EQ(box->carRig->position(), engine::Vector3(0.0f));
  EXPECT_EQ(GameManager::FindAsset<Car::RegisteredCarController>("PlayerCar")->node().position(), engine::Vector3(0.0f));
  EXPECT_TRUE(CursorUtil::_cursorState_ZETO) << "mouse: the cursor is asked for, nothing selected";

  // With the mouse nothing gets selected, so the selection handed back is checked with a gamepad.
  Source(InputSource::Gamepad);
  world.Step();
  Hub().eventSystem.SendEvent("ReenableSelection");
  world.Step();
  EXPECT_EQ(controller->currentSelection.Get(), &DrumOf(2, 1)) << "before any slide: set 2's first drum";

  Hub().eventSystem.SendEvent("onZoomedOut");
  world.Step();
  EXPECT_FALSE(inputManager.selectionActive);
  EXPECT_FALSE(CursorUtil::_cursorState_ZETO);

  for (int set = 1; set <= 4; ++set) {
    // Going from 1 to 4 keeps each bar free when its turn comes; another order would end in failed
    // slides, and the spin would not start.
    SolveSet(set);
    Click(BarOf(set));
    world.Step();
  }
  EXPECT_THAT(heard, ElementsAre("DrumSet4"));
  EXPECT_FALSE(Glows(DrumOf(4, 1))) << "the spin unhighlights every set";
  const engine::Ref<ZETOSelectable> selected = controller->currentSelection;
  Hub().eventSystem.SendEvent("ReenableSelection");
  world.Step();
  EXPECT_EQ(controller->currentSelection.Get(), selected.Get()) << "after the fourth: no set after it";

  // One entry per drum, -1 until its spin ends. Index 5 is set 5 / 2 + 1 = 3 and drum 5 % 2 + 1 =
  // 2.
  std::vector<int> endFrames(8, -1);
  for (int frame = 0; frame < 200; ++frame) {
    world.Step();
    for (int i = 0; i < 8; ++i) {
      const Drum& d = DrumOf(i / 2 + 1, i % 2 + 1);
      if (endFrames[static_cast<std::size_t>(i)] < 0 && d.completedRotation >= d.targetManyEyesRotation)
        endFrames[static_cast<std::size_t>(i)] = frame;
    }
  }
  // Without this check eight entries of -1 would also be equal and pass the next one.
  EXPECT_NE(endFrames[0], -1);
  EXPECT_THAT(endFrames, ::testing::Each(endFrames[0])) << "every drum ends its spin on one frame";
  EXPECT_FLOAT_EQ(DrumOf(3, 2).completedRotation, 540.0f);
  const engine::Quaternion after = DrumOf(1, 1).node().localRotation();
  world.Step(5);
  EXPECT_EQ(DrumOf(1, 1).node().localRotation(), after) << "nothing is left on the update event";

  Hub().eventSystem.SendEvent("EndPuzzle");
  world.Step();
  EXPECT_TRUE(box->IsPuzzleSolved());
  EXPECT_FALSE(BarOf(1).interactable());
  BarOf(4).OnInteract();  // the VR pointer: nothing once solved
  world.Step();
  // A slide accepted here would have shown "Set4_SlideIn", as the bar is already out.
  EXPECT_EQ(Played(4), "Set4_SlideOut");
}

TEST_F(LockedBoxTest, TheStoryUnhighlightsASetOrOneDrumByName) {
  Started({});
  Set(2).SetDrumHighlights(true);
  Set(2).bar->SetGlow(true);
  DrumOf(3, 1).SetGlow(true);
  Hub().eventSystem.SendEvent("UnhighlighSet2");
  Hub().eventSystem.SendEvent("Unhighlight_Drum3a");
  world.Step();
  EXPECT_FALSE(Glows(DrumOf(2, 1)) || Glows(DrumOf(2, 2)) || Glows(BarOf(2)));
  EXPECT_FALSE(Glows(DrumOf(3, 1)));
}

TEST_F(LockedBoxTest, MissingBarsOrVRCopiesAreNamedOnceAndTheRestStaysPlayable) {
  // The flag is global, so it is on just for the start and off again before the checks; later
  // tests would otherwise run in VR mode.
  VR::OXR::enabled = true;
  Started({.bars = false});
  VR::OXR::enabled = false;
  EXPECT_EQ(world.log().Matching("lacks its bar").size(), 4u);
  EXPECT_EQ(world.log().Matching("no VR element 'Drum1a_VR'").size(), 1u);
  EXPECT_EQ(box->drumPairs[0].drum1.Get(), &DrumOf(1, 1)) << "the flat drum stays";
  Turn(DrumOf(1, 1), 1);
  EXPECT_EQ(DrumOf(1, 1)._current, 1);
}

}  // namespace
}  // namespace Roadmoor::testing

namespace Roadmoor::testing {
namespace {

// In VR the box leaves its parent for the target pose while the effect runs and comes back
// to its old place when the effect has finished.
TEST(LockedBoxPuzzleEffectTest, TheBoxLiftsToTheTargetAndReturnsUnderItsParent) {
  engine::testing::HeadlessWorld world;
  VR::OXR::enabled = true;
  engine::Node& car = world.CreateNode("Car");
  // With its local offset of 1 the box stands at (11, 0, 0) in the world, and that is where the
  // lift starts from.
  car.SetPosition({10, 0, 0});
  engine::Node& box = world.CreateNode("Box", &car);
  box.SetLocalPosition({1, 0, 0});
  engine::Node& target = world.CreateNode("Target");
  target.SetPosition({0, 2, 1});
  target.SetRotation(glm::angleAxis(glm::radians(90.0f), engine::Vector3(0, 1, 0)));
  target.SetLocalScale(engine::Vector3(2.0f));
  auto& lift = world.CreateWith<LockedBoxPuzzleEffect>("Lift");
  lift.puzzleTransform = &box;
  lift.targetPuzzleTransform = &target;
  lift.OnStartEffect();
  EXPECT_EQ(box.parent(), nullptr);
  // Halfway between (11, 0, 0) and the target (0, 2, 1) lies (5.5, 1, 0.5).
  lift.OnUpdateWithValue(0.5f);
  EXPECT_NEAR(glm::distance(box.position(), engine::Vector3(5.5f, 1.0f, 0.5f)), 0.0f, 1e-4f);
  lift.OnUpdateWithValue(2.0f);
  EXPECT_NEAR(glm::distance(box.position(), target.position()), 0.0f, 1e-4f) << "clamped at the target";
  EXPECT_EQ(box.localScale(), engine::Vector3(2.0f));
  lift.OnFinishedEffect();
  EXPECT_EQ(box.parent(), &car);
  EXPECT_EQ(box.localPosition(), engine::Vector3(1, 0, 0));
  EXPECT_EQ(box.localScale(), engine::Vector3(1.0f));
  VR::OXR::enabled = false;
}

}  // namespace
}  // namespace Roadmoor::testing
