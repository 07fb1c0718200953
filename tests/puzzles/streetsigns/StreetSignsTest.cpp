/*
 * Plays a street-sign puzzle through: signs are grouped into crossroads, names are handed out,
 * clicks are judged and the car slows down at each marker. A test first makes its signs, then
 * calls Puzzle(), which lets the registry take them, configures the controller while its node is
 * off and starts it. Reach() sends the marker event and Pass() ends the slow-down, so the two
 * together play one crossroads. Results are read from the messages heard, the ride's store, the
 * car's speed controller and the puzzle's own fields.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SoundEventEmitter.h"
#include "engine/graph/GlobalGraphBlackboard.h"
#include "interaction/RegisteredInteractable.h"
#include "narrative/RideRoot.h"
#include "presentation/audio/SoundService.h"
#include "presentation/audio/SoundService_EmitterConfig.h"
#include "presentation/audio/SoundService_EventConfig.h"
#include "puzzles/streetsigns/FindAsperStreetPuzzleController.h"
#include "ride/CarSpeedController.h"
#include "tests/puzzles/CloseUpFixture.h"
#include "ui/UIInteractableController.h"

namespace Roadmoor::testing {
namespace {

using ::testing::ElementsAre;

// A constant curve gives the same value wherever it is evaluated, so that value alone tells a test
// which curve of the list was used.
engine::AnimationCurve StreetSignsFlat(float value) { return engine::AnimationCurve::Linear(0.0f, value, 1.0f, value); }

// The ride's car, the interactable markers, the ride's store, and the audio service with the
// click's emitter; signs are registered in the order they are made.
class StreetSignsTest : public CloseUpTest {
 protected:
  StreetSignsTest() {
    GameManager::Instance()->uIInteractableController = &world.CreateWith<UI::UIInteractableController>("Markers");
    sound._emitterConfig = std::make_shared<SoundService_EmitterConfig>();
    sound._eventConfig = std::make_shared<SoundService_EventConfig>();
    sound.softPauser._softPauseSnapshotEvent.clear();
    // The click's node has to hang under the sound node before AddEmittersFromHierarchy walks that
    // hierarchy, or the service would not find the emitter there.
    click = &world.CreateNode("R2_FindAsperStreet", &sound.node()).AddComponent<engine::audio::SoundEventEmitter>();
    sound.Emitters().AddEmittersFromHierarchy(sound.node());
    locator.Register(sound);
  }

  RegisteredInteractable& Sign(engine::Vector3 at) {
    engine::Node& node = world.CreateNode(FindAsperStreetPuzzleController::SIGN_NAME);
    // The node stays off while the component is added and placed, so the sign wakes at its final
    // position.
    node.SetActive(false);
    node.SetPosition(at);
    auto& sign = node.AddComponent<RegisteredInteractable>();
    node.SetActive(true);
    signs.push_back(&sign);
    return sign;
  }

  FindAsperStreetPuzzleController& Puzzle(std::vector<engine::AnimationCurve> curves = {StreetSignsFlat(1.0f)},
                                          std::vector<std::string> anagrams = {"Sprea Lane"},
                                          std::vector<std::string> others = {"Mill Lane"}) {
    world.Step();  // the registry takes the signs
    engine::Node& node = world.CreateNode("StreetSigns");
    // Off until the fields are set, so the controller wakes with the test's radius, curves and
    // names.
    node.SetActive(false);
    auto& puzzle = node.AddComponent<FindAsperStreetPuzzleController>();
    // Compared with squared distances: 25 stands for a radius of 5.
    puzzle.crossRoadsSqrRadius = 25.0f;
    puzzle.movementInPhases = std::move(curves);
    puzzle.asperAnagrams = std::move(anagrams);
    puzzle.otherStreetNames = std::move(others);
    node.SetActive(true);
    // Listening begins before the start, because "Init" belongs to the start and would be missed
    // afterwards.
    Listen({"Init", "Wrong Answer", "No Answer"});
    puzzle.StartPuzzleSystem();
    world.Step();
    return puzzle;
  }

  Car::CarSpeedController& Speed() { return *GameManager::Instance()->CarManager()->GetCar()->SpeedController(); }
  void Reach() {
    Hub().eventSystem.SendEvent(FindAsperStreetPuzzleController::MARKER_EVENT);
    world.Step();
  }
  // The slow-down ends: the car has passed the crossroads.
  void Pass() {
    Speed().EndSpeedChange(false);
    world.Step();
  }
  // Matches the default anagram of Puzzle(). RightOf() and WrongOf() build on it, so they fit only
  // puzzles started with that name; with another list each sign would count as wrong.
  static bool IsRight(const RegisteredInteractable* sign) { return sign->overrideDisplayName == "Sprea Lane"; }
  // Gives null when the crossroads has no right sign; at() throws for a crossroads that does not
  // exist.
  RegisteredInteractable* RightOf(const FindAsperStreetPuzzleController& puzzle, std::size_t crossroads) {
    for (const auto& sign : puzzle.streetSignSets.at(crossroads))
      if (IsRight(sign.Get())) return sign.Get();
    return nullptr;
  }
  RegisteredInteractable* WrongOf(const FindAsperStreetPuzzleController& puzzle, std::size_t crossroads) {
    for (const auto& sign : puzzle.streetSignSets.at(crossroads))
      if (!IsRight(sign.Get())) return sign.Get();
    return nullptr;
  }
  int Dialog() { return store.variables.GetValue<int>(FindAsperStreetPuzzleController::DIALOG_VARIABLE); }

  SoundService& sound = world.CreateWith<SoundService>("Sound");
  engine::audio::SoundEventEmitter* click = nullptr;
  engine::graph::GlobalGraphBlackboard& store =
      world.CreateWith<engine::graph::GlobalGraphBlackboard>(RideRoot::CurrentRideSerializationName());
  std::vector<RegisteredInteractable*> signs;
};

TEST_F(StreetSignsTest, SignsGroupAroundTheFirstSignOfEachCrossroadsInRegistryOrder) {
  struct Case {
    const char* what;
    std::vector<engine::Vector3> at;
    std::vector<std::vector<int>> groups;  // indices into `at`
  };
  // With a squared radius of 25, signs 5 apart give 25, which is not below the limit, so they
  // split; 4.99 apart gives about 24.9 and they join. In the third row the sign at 8 is only 4
  // from its neighbour but 8 from the first sign (64), so it opens a new group. In the last row
  // the sign at 50 comes first and collects 51, although 0 lies between them in the registry.
  const std::vector<Case> cases = {
      {"exactly the radius apart", {{0, 0, 0}, {5, 0, 0}}, {{0}, {1}}},
      {"just inside", {{0, 0, 0}, {4.99f, 0, 0}}, {{0, 1}}},
      {"near the second, not the centre", {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}}, {{0, 1}, {2}}},
      {"registry order", {{50, 0, 0}, {0, 0, 0}, {51, 0, 0}}, {{0, 2}, {1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    signs.clear();
    std::vector<RegisteredInteractable*> made;
    for (const engine::Vector3& at : c.at) made.push_back(&Sign(at));
    world.Step();
    FindAsperStreetPuzzleController& puzzle = world.CreateWith<FindAsperStreetPuzzleController>("Grouping");
    puzzle.crossRoadsSqrRadius = 25.0f;
    // Called directly on a puzzle that was not started, so only the grouping runs.
    puzzle.DivideSignsIntoSets();
    ASSERT_EQ(puzzle.streetSignSets.size(), c.groups.size());
    for (std::size_t g = 0; g < c.groups.size(); ++g) {
      std::vector<RegisteredInteractable*> got;
      for (const auto& sign : puzzle.streetSignSets[g]) got.push_back(sign.Get());
      std::vector<RegisteredInteractable*> want;
      for (int i : c.groups[g]) want.push_back(made[static_cast<std::size_t>(i)]);
      EXPECT_EQ(got, want) << "group " << g;
    }
    // The signs of this case must leave the registry before the next case, or they would be
    // grouped with its signs. The step lets the destruction take effect.
    for (RegisteredInteractable* sign : made) engine::Object::Destroy(&sign->node());
    engine::Object::Destroy(&puzzle.node());
    world.Step();
  }
}

TEST_F(StreetSignsTest, AOneSignCrossroadsHasTheRightSignAndItsClickSolves) {
  RegisteredInteractable& lone = Sign({0, 0, 0});
  // These two are 1 apart and 20 from the first sign, so they form the second crossroads, with one
  // right and one wrong sign.
  Sign({20, 0, 0});
  Sign({21, 0, 0});
  FindAsperStreetPuzzleController& puzzle = Puzzle();
  EXPECT_THAT(heard, ElementsAre("Init"));
  EXPECT_EQ(lone.overrideDisplayName, "Sprea Lane");
  ASSERT_NE(RightOf(puzzle, 1), nullptr);
  EXPECT_EQ(WrongOf(puzzle, 1)->overrideDisplayName, "Mill Lane");
  // No marker was reached before this click, so solving does not depend on the car being at the
  // crossroads.
  lone.HandleClick();
  EXPECT_TRUE(puzzle.IsPuzzleSolved());
  EXPECT_EQ(click->eventPath, "event:/ui/hover");
}

TEST_F(StreetSignsTest, AWrongSignAnswersItsCrossroadsAndTheNextStartsCleared) {
  Sign({0, 0, 0});
  Sign({1, 0, 0});
  Sign({40, 0, 0});
  Sign({41, 0, 0});
  FindAsperStreetPuzzleController& puzzle = Puzzle();
  Reach();
  WrongOf(puzzle, 0)->HandleClick();
  EXPECT_TRUE(puzzle.decisionTaken);
  EXPECT_EQ(click->eventPath, "event:/ui/hover");
  Pass();
  EXPECT_THAT(heard, ElementsAre("Init", "Wrong Answer")) << "answered: no \"No Answer\"";
  EXPECT_FALSE(puzzle.decisionTaken);
  // This crossroads passes without a click. "No Answer" can only follow because the decision taken
  // at the first one was cleared.
  Reach();
  Pass();
  EXPECT_THAT(heard, ElementsAre("Init", "Wrong Answer", "No Answer"));
  EXPECT_FALSE(puzzle.IsPuzzleSolved());
}

TEST_F(StreetSignsTest, EachCrossroadsWritesTheDialogFirstThenSlowsDownByItsCurveTheLastRepeating) {
  Sign({0, 0, 0});
  FindAsperStreetPuzzleController& puzzle = Puzzle({StreetSignsFlat(1.0f), StreetSignsFlat(0.5f)});
  Speed().SetCurrentSpeed(8.0f);
  std::vector<int> dialogAtEnd;
  // Beginning a slow-down ends the running one, so this listener runs in the middle of the next
  // Reach(). It records what the dialog variable holds at that moment.
  Speed().OnSpeedChangeOverDistanceValueEnd += engine::Delegate<void()>([&] { dialogAtEnd.push_back(Dialog()); });
  const std::vector<float> shapes = {1.0f, 0.5f, 0.5f};
  for (std::size_t crossroads = 0; crossroads < shapes.size(); ++crossroads) {
    SCOPED_TRACE(crossroads);
    // The reset to -1 makes an old value visible: a 0 or 1 read later must have been written by
    // this crossroads.
    store.variables.SetValue<int>(FindAsperStreetPuzzleController::DIALOG_VARIABLE, -1);
    Reach();
    EXPECT_EQ(Speed().Mode(), Car::CarSpeedController::SpeedChangeMode::ChangeOverDistanceValue);
    EXPECT_EQ(Speed().ToDistance() - Speed().FromDistance(), 10.0f);
    EXPECT_EQ(Speed().SpeedOverDistanceCurve().Evaluate(0.5f), shapes[crossroads]);
    EXPECT_THAT(Dialog(), ::testing::AnyOf(0, 1));
  }
  EXPECT_EQ(puzzle.phase, 3);
  // Three slow-downs begin, but the third is still running here, so only the first two have ended.
  ASSERT_EQ(dialogAtEnd.size(), 2u) << "each new slow-down ends the last";
  EXPECT_THAT(dialogAtEnd, ::testing::Each(::testing::AnyOf(0, 1))) << "written before the slow-down began";
}

TEST_F(StreetSignsTest, AfterTheSolveNoMarkerNorSignIsHeard) {
  Sign({0, 0, 0});
  Sign({1, 0, 0});
  FindAsperStreetPuzzleController& puzzle = Puzzle();
  RightOf(puzzle, 0)->HandleClick();
  ASSERT_TRUE(puzzle.IsPuzzleSolved());
  Reach();
  EXPECT_EQ(puzzle.phase, 0) << "\"MarkerReached\" has no handler";
  WrongOf(puzzle, 0)->HandleClick();
  world.Step();
  EXPECT_THAT(heard, ElementsAre("Init"));
  // The solved puzzle has also taken its listener off the car's speed controller, so a later
  // slow-down cannot reach it.
  EXPECT_EQ(Speed().OnSpeedChangeOverDistanceValueEnd.ListenerCount(), 0u);
}

TEST_F(StreetSignsTest, NoCurveAndNoNamesAreOneErrorEach) {
  Sign({0, 0, 0});
  Sign({1, 0, 0});
  // Errors logged before the puzzle starts are taken as the base, so the 2 added are one for the
  // missing curves and one for the missing names.
  const int errors = world.log().Count(engine::LogLevel::Error);
  FindAsperStreetPuzzleController& puzzle = Puzzle({}, {}, {});
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), errors + 2);
  EXPECT_EQ(signs[0]->overrideDisplayName, "");
  Reach();
  EXPECT_EQ(Speed().Mode(), Car::CarSpeedController::SpeedChangeMode::None) << "no curve, no slow-down";
  // The crossroads still counts as reached although the car was not slowed.
  EXPECT_EQ(puzzle.phase, 1);
}

}  // namespace
}  // namespace Roadmoor::testing
