/*
 * Plays the three-bottle shell game frame by frame and checks its timing, sounds, fades and
 * answers. Game builds coasters, puzzle and bottles, Shuffle starts an attempt and records its
 * swaps while stepping, and Click then answers through a coaster. The tests compare that record
 * with the counts and intervals due for the current wrongGuesses, which carries over from one
 * attempt to the next. Game has to run before the other helpers are of use, since they read the
 * pointers it stores.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/SoundEventEmitter.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "interaction/RegisteredInteractable.h"
#include "puzzles/shellgame/MustardBottle.h"
#include "puzzles/shellgame/MustardMontePuzzle.h"
#include "tests/puzzles/CloseUpFixture.h"

namespace Roadmoor::testing {
namespace {

using ::testing::ElementsAre;
using Place = MustardBottle::MustardPlace;

// BottleMoves builds a state for each of these names and StateName searches for them. A move
// missing here would be reported as Idle, and Shuffle would not record it.
constexpr const char* MOVE_STATES[] = {"MustardBottleShortLeft", "MustardBottleShortRight", "MustardBottleLongLeft",
                                       "MustardBottleLongRight"};

// Idle loops, while the four moves play once for 0.5 s. At the slowest attempt's speed of 0.25 a
// move takes 0.5 / 0.25 = 2 s, still less than the 3.2 s between that attempt's swaps.
std::shared_ptr<engine::AnimatorController> BottleMoves() {
  auto controller = std::make_shared<engine::AnimatorController>();
  engine::AnimatorControllerLayer base;
  base.states.push_back({"Idle", 1.0f, true});
  // Short enough to end before the next swap at every speed the attempts use.
  for (const char* state : MOVE_STATES) base.states.push_back({state, 0.5f, false});
  controller->layers = {base};
  return controller;
}

// The shell game on the ride root: three bottles left to right, each with its own look and
// the four moves, the coasters "Mustard1" to "Mustard3", and two emitters whose event path
// tells which sound was asked for last.
class ShellGameTest : public CloseUpTest {
 public:
  // The defaults describe a complete game, so a test names only what it changes. `right` is an
  // index into `places` and has to be adjusted together with a shorter list.
  struct Options {
    std::vector<Place> places = {Place::left, Place::middle, Place::right};
    int right = 1;  // index of the right bottle; -1 for none
    std::vector<const char*> coasters = {"Mustard1", "Mustard2", "Mustard3"};
    bool meshes = true;
    int iterations = 15;
  };

 protected:
  // The fixed seed makes the order of swaps repeatable. The check that sixteen swaps cover the
  // whole move table relies on it.
  ShellGameTest() { engine::Random::Shared().InitState(7); }

  MustardMontePuzzle& Game(const Options& options) {
    for (const char* name : options.coasters) {
      engine::Node& node = world.CreateNode(name);
      // Nodes stay inactive until their components and fields are in place, so that activation
      // finds them complete. The puzzle root follows the same rule and is switched on after the
      // bottles are listed.
      node.SetActive(false);
      coasters[name] = &node.AddComponent<RegisteredInteractable>();
      node.SetActive(true);
    }
    engine::Node& root = world.CreateNode("MustardMonte");
    root.SetActive(false);
    puzzle = &root.AddComponent<MustardMontePuzzle>();
    puzzle->puzzleIterations = options.iterations;
    puzzle->_fadeSoundEmitter = fadeSound = &world.CreateWith<engine::audio::SoundEventEmitter>("FadeSound");
    puzzle->_moveSoundEmitter = moveSound = &world.CreateWith<engine::audio::SoundEventEmitter>("MoveSound");
    for (std::size_t i = 0; i < options.places.size(); ++i) {
      engine::Node& node = world.CreateNode(fmt::format("Bottle{}", i));
      node.SetActive(false);
      auto& bottle = node.AddComponent<MustardBottle>();
      bottle.startPlace = options.places[i];
      // The loop index is cast to int for this comparison, so a `right` of -1 matches no bottle
      // and leaves the game without an answer.
      bottle.RightBottle = static_cast<int>(i) == options.right;
      node.AddComponent<engine::Animator>().SetRuntimeAnimatorController(BottleMoves());
      if (options.meshes) {
        auto& mesh = world.CreateNode("Mesh", &node).AddComponent<engine::SkinnedMeshRenderer>();
        // A new material for each bottle, so that no two bottles fade through the same one.
        mesh.sharedMaterials = {std::make_shared<engine::Material>()};
      }
      node.SetActive(true);
      puzzle->bottles.emplace_back(&bottle);
      bottles.push_back(&bottle);
    }
    root.SetActive(true);
    world.Step();
    return *puzzle;
  }

  // The enum value is the index into the names, so the places have to keep the order left, middle,
  // right. Returns null for a coaster the test left out.
  RegisteredInteractable* Coaster(Place place) {
    static constexpr std::array<const char*, 3> NAMES = {"Mustard1", "Mustard2", "Mustard3"};
    const auto found = coasters.find(NAMES[static_cast<std::size_t>(place)]);
    return found == coasters.end() ? nullptr : found->second;
  }
  void CoastersOff() {
    for (auto& [name, coaster] : coasters) coaster->SetIsInteractable(false);
  }
  // True only when no coaster is off, which also holds for an empty map. Shuffle takes this as the
  // sign that the player may answer.
  bool CoastersOn() {
    for (auto& [name, coaster] : coasters)
      if (!coaster->IsInteractable()) return false;
    return true;
  }
  // Finds the flag afresh on each call, because swaps pass it from bottle to bottle. The result is
  // null when no bottle carries it.
  MustardBottle* RightOne() {
    for (MustardBottle* bottle : bottles)
      if (bottle->RightBottle) return bottle;
    return nullptr;
  }
  static float Blend(const MustardBottle& bottle) { return bottle.HoloFloat(); }
  static engine::AnimatorStateInfo State(const MustardBottle& bottle) {
    return bottle.animator()->GetCurrentAnimatorStateInfo(0);
  }
  // Anything that is not one of the four moves counts as Idle, so the callers never get an unknown
  // name.
  static std::string StateName(const MustardBottle& bottle) {
    const auto info = State(bottle);
    for (const char* state : MOVE_STATES)
      if (info.IsName(state)) return state;
    return "Idle";
  }

  // One swap as seen from outside: the bottles whose move (re)started in one frame.
  struct Swap {
    // Seconds since the attempt was started, read after the frame in which the change showed.
    float at = 0.0f;
    std::vector<MustardBottle*> moved;
    std::vector<std::string> states;  // what each moved bottle plays
    MustardBottle* rightBefore = nullptr;
    MustardBottle* rightAfter = nullptr;
  };
  // Starts an attempt and steps until the coasters are armed (at most a minute).
  std::vector<Swap> Shuffle() {
    // The coasters start out interactable. Without this the loop below would see them on and end
    // before its first frame.
    CoastersOff();
    const float start = engine::Time::time();
    puzzle->StartPuzzleSystem();
    std::vector<Swap> swaps;
    std::map<MustardBottle*, std::pair<std::string, float>> last;
    // Takes the state before the first frame as the baseline, so a move left over from an earlier
    // attempt is not counted as a swap.
    for (MustardBottle* bottle : bottles) last[bottle] = {StateName(*bottle), State(*bottle).normalizedTime};
    // The limit only keeps a stuck shuffle from hanging the run. On a timeout the swaps found so
    // far are returned, so a test that needs the handover checks CoastersOn itself.
    while (!CoastersOn() && engine::Time::time() - start < 60.0f) {
      // Read before the step, because the flag changes hands inside it; the pair before and after
      // shows who gave and who received.
      MustardBottle* before = RightOne();
      world.Step();
      Swap swap{engine::Time::time() - start, {}, {}, before, RightOne()};
      for (MustardBottle* bottle : bottles) {
        const std::pair<std::string, float> now{StateName(*bottle), State(*bottle).normalizedTime};
        // A move counts as started when the state name changes, or when the same state's
        // normalized time drops. The second case catches a bottle that plays the same move twice
        // running, for example from 1.6 back to 0.0.
        if (now.first != "Idle" && (now.first != last[bottle].first || now.second < last[bottle].second)) {
          swap.moved.push_back(bottle);
          swap.states.push_back(now.first);
        }
        last[bottle] = now;
      }
      // A frame in which only the flag moved is kept too. That is the whole trace of a swap
      // between bottles on the same place.
      if (!swap.moved.empty() || swap.rightBefore != swap.rightAfter) swaps.push_back(swap);
    }
    return swaps;
  }
  void Click(Place place) {
    // As the markers do: only an interactable coaster takes the click.
    if (RegisteredInteractable* coaster = Coaster(place); coaster && coaster->IsInteractable()) coaster->HandleClick();
    world.Step();
  }
  // Answers left unless the right bottle is there, and then middle. It needs a flagged bottle,
  // since RightOne is dereferenced unchecked.
  Place WrongPlace() {
    const Place answer = RightOne()->currentPlace;
    return answer == Place::left ? Place::middle : Place::left;
  }

  MustardMontePuzzle* puzzle = nullptr;
  std::vector<MustardBottle*> bottles;
  std::map<std::string, RegisteredInteractable*> coasters;
  engine::audio::SoundEventEmitter* fadeSound = nullptr;
  engine::audio::SoundEventEmitter* moveSound = nullptr;
  static constexpr float FRAME = 1.0f / 72.0f;
};

// One game runs through four attempts in a row, each ended by a wrong click, so wrongGuesses
// climbs from 1 to 5 and sets the pace of the attempt that follows.
TEST_F(ShellGameTest, EachWrongAnswerMakesTheNextAttemptSlowerAndShorter) {
  Game({});
  Listen({"FirstWrong", "SecondWrong", "ThirdWrong"});
  struct Attempt {
    int swaps;
    float interval;
    float animatorSpeed;
    const char* sound;  // empty: none
    const char* event;
  };
  // With 15 iterations the swap counts equal 15 / wrongGuesses in whole numbers, plus one: 16, 8,
  // 6 and 4. The interval is 0.8 s times wrongGuesses, and the animator speed is 1 / wrongGuesses.
  const Attempt attempts[] = {
      {16, 0.8f, 1.0f, "event:/ride_3/sd/puzzle/mustard_monte/mustard_move_fast", "FirstWrong"},
      {8, 1.6f, 0.5f, "event:/ride_3/sd/puzzle/mustard_monte/mustard_move_medium", "SecondWrong"},
      {6, 2.4f, 1.0f / 3.0f, "event:/ride_3/sd/puzzle/mustard_monte/mustard_move_slow", "ThirdWrong"},
      {4, 3.2f, 0.25f, "", "ThirdWrong"},
  };
  int wrongGuesses = 1;
  for (const Attempt& a : attempts) {
    SCOPED_TRACE(fmt::format("attempt {}", wrongGuesses));
    // Cleared so that the fourth attempt, which asks for no move sound, can't pass or fail on the
    // path left by the third.
    moveSound->eventPath.clear();
    const std::vector<Swap> swaps = Shuffle();
    ASSERT_TRUE(CoastersOn());
    EXPECT_EQ(moveSound->eventPath, a.sound);
    ASSERT_EQ(swaps.size(), static_cast<std::size_t>(a.swaps));
    // The first swap comes one interval after a 1.1 s lead-in, so at 1.9 s in the first attempt
    // and at 4.3 s in the fourth.
    EXPECT_NEAR(swaps.front().at, 1.1f + a.interval, 2 * FRAME);
    for (std::size_t i = 1; i < swaps.size(); ++i) EXPECT_NEAR(swaps[i].at - swaps[i - 1].at, a.interval, 2 * FRAME);
    for (MustardBottle* bottle : bottles) EXPECT_FLOAT_EQ(bottle->animator()->speed(), a.animatorSpeed);

    heard.clear();
    Click(WrongPlace());
    EXPECT_THAT(heard, ElementsAre(a.event));
    EXPECT_EQ(puzzle->wrongGuesses, ++wrongGuesses);
    EXPECT_FALSE(Coaster(Place::left)->IsInteractable() || Coaster(Place::middle)->IsInteractable() ||
                 Coaster(Place::right)->IsInteractable());
    EXPECT_EQ(fadeSound->eventPath, "event:/ride_3/sd/puzzle/mustard_monte/mustard_disappear");
    // Outlasts the delay of about 1.1 s after which a right answer would have solved the puzzle,
    // and lets the fade end before the next attempt.
    world.StepSeconds(1.2);
    EXPECT_FALSE(puzzle->IsPuzzleSolved());
  }
}

TEST_F(ShellGameTest, ASwapMovesBothBottlesTowardsEachOtherAndHandsOverTheFlagOnly) {
  Game({});
  // (own place, other's place) -> the move the bottle plays.
  const std::map<std::pair<Place, Place>, std::string> moves = {
      {{Place::right, Place::middle}, "MustardBottleShortLeft"},
      {{Place::middle, Place::right}, "MustardBottleShortRight"},
      {{Place::right, Place::left}, "MustardBottleLongLeft"},
      {{Place::left, Place::right}, "MustardBottleLongRight"},
      {{Place::middle, Place::left}, "MustardBottleShortLeft"},
      {{Place::left, Place::middle}, "MustardBottleShortRight"},
  };
  std::set<std::pair<Place, Place>> seen;
  const std::vector<Swap> swaps = Shuffle();
  ASSERT_EQ(swaps.size(), 16u);
  for (const Swap& swap : swaps) {
    ASSERT_EQ(swap.moved.size(), 2u) << "at " << swap.at;
    const MustardBottle* a = swap.moved[0];
    const MustardBottle* b = swap.moved[1];
    // Both orders are stored, so the three possible pairs of places fill the six rows of the
    // table. The places can be read after the shuffle because swaps don't change them, as the
    // check further down confirms.
    seen.insert({a->currentPlace, b->currentPlace});
    seen.insert({b->currentPlace, a->currentPlace});
    EXPECT_EQ(swap.states[0], moves.at({a->currentPlace, b->currentPlace}));
    EXPECT_EQ(swap.states[1], moves.at({b->currentPlace, a->currentPlace}));
    // The flag passes to the partner if its holder took part and otherwise stays where it was.
    const bool rightSwapped = swap.rightBefore == a || swap.rightBefore == b;
    EXPECT_EQ(swap.rightAfter, rightSwapped ? (swap.rightBefore == a ? b : a) : swap.rightBefore);
  }
  EXPECT_EQ(seen.size(), moves.size()) << "every row of the table was played";
  for (const MustardBottle* bottle : bottles) EXPECT_EQ(bottle->currentPlace, bottle->startPlace) << "places stay";
  EXPECT_EQ(std::count_if(bottles.begin(), bottles.end(), [](auto* b) { return b->RightBottle; }), 1);
}

// Zero iterations still give one swap, by the same 0 + 1 as in the full game. Its only visible
// effect is the flag going from the first bottle to the second.
TEST_F(ShellGameTest, BottlesOnOnePlaceOnlyExchangeFlags) {
  Game({.places = {Place::middle, Place::middle}, .right = 0, .iterations = 0});
  const std::vector<Swap> swaps = Shuffle();
  ASSERT_EQ(swaps.size(), 1u);
  EXPECT_TRUE(swaps[0].moved.empty()) << "no move for the same place";
  EXPECT_EQ(swaps[0].rightAfter, bottles[1]);
  EXPECT_TRUE(world.log().Matching("fewer than two bottles").empty());
}

// Three iterations would call for several swaps, yet the message may appear just once and the
// coasters must still come on, or the player would be stuck.
TEST_F(ShellGameTest, WithOneBottleTheShuffleLogsOnceAndStillHandsOverToThePlayer) {
  Game({.places = {Place::right}, .right = 0, .iterations = 3});
  EXPECT_TRUE(Shuffle().empty());
  EXPECT_TRUE(CoastersOn());
  EXPECT_EQ(world.log().Matching("fewer than two bottles").size(), 1u);
  Click(Place::right);
  world.StepSeconds(1.2);
  EXPECT_TRUE(puzzle->IsPuzzleSolved());
}

TEST_F(ShellGameTest, ClicksDuringTheShuffleDoNothingAndTheRightAnswerSolvesAfterTheDelay) {
  Game({});
  Listen({"FirstWrong", "SecondWrong", "ThirdWrong"});
  puzzle->wrongGuesses = 2;
  puzzle->StartPuzzleSystem();
  // The coasters start interactable; only the answers are missing until the last swap.
  for (float at = 0.5f; at < 14.0f; at += 1.5f) {
    world.StepSeconds(1.5);
    // Calls HandleClick directly, past the check in Click, so the puzzle itself has to ignore it.
    // Nine rounds of 1.5 s put the last clicks at 13.5 s, shortly before the final swap at 13.9 s.
    for (Place place : {Place::left, Place::middle, Place::right}) Coaster(place)->HandleClick();
  }
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(puzzle->wrongGuesses, 2);
  EXPECT_EQ(fadeSound->eventPath, "");
  world.StepSeconds(1.0);  // past the eighth and last swap, at 13.9 s and a frame per wait

  Click(RightOne()->currentPlace);
  // The right answer sets the count back to 1, so the replay at the end of the test gets the fast
  // sound again.
  EXPECT_EQ(puzzle->wrongGuesses, 1);
  EXPECT_FALSE(Coaster(Place::left)->IsInteractable());
  EXPECT_EQ(fadeSound->eventPath, "event:/ride_3/sd/puzzle/mustard_monte/mustard_disappear");
  world.StepSeconds(1.0);
  EXPECT_FALSE(puzzle->IsPuzzleSolved()) << "1.1 s after the answer";
  world.StepSeconds(0.15);
  EXPECT_TRUE(puzzle->IsPuzzleSolved());
  EXPECT_TRUE(heard.empty());

  moveSound->eventPath.clear();
  Shuffle();
  EXPECT_EQ(moveSound->eventPath, "event:/ride_3/sd/puzzle/mustard_monte/mustard_move_fast");
}

TEST_F(ShellGameTest, FadesTakeASecondAndSpareTheRightBottle) {
  Game({});
  for (MustardBottle* bottle : bottles) bottle->SetHoloFloat(0.0f);
  // A value between the two ends, so that a fade in either direction would show on the right
  // bottle.
  bottles[1]->SetHoloFloat(0.5f);
  CoastersOff();
  puzzle->StartPuzzleSystem();
  world.StepSeconds(0.5);
  EXPECT_NEAR(Blend(*bottles[0]), 0.5f, 2 * FRAME);
  EXPECT_FLOAT_EQ(Blend(*bottles[1]), 0.5f);
  world.StepSeconds(0.52);
  EXPECT_FLOAT_EQ(Blend(*bottles[0]), 1.0f);
  EXPECT_FLOAT_EQ(Blend(*bottles[2]), 1.0f);
  EXPECT_FALSE(puzzle->FadeFromHolo);

  // At 72 frames a second 1200 frames are about 16.7 s, enough for the 1.1 + 16 * 0.8 = 13.9 s of
  // a first attempt.
  for (int i = 0; i < 1200 && !CoastersOn(); ++i) world.Step();
  MustardBottle* right = RightOne();
  for (MustardBottle* bottle : bottles) bottle->SetHoloFloat(1.0f);
  Click(WrongPlace());
  world.StepSeconds(0.5);
  for (MustardBottle* bottle : bottles)
    EXPECT_NEAR(Blend(*bottle), bottle == right ? 1.0f : 0.5f, 2 * FRAME) << bottle->node().name();
  world.StepSeconds(0.52);
  EXPECT_FALSE(puzzle->FadeToHolo);
  for (MustardBottle* bottle : bottles) EXPECT_FLOAT_EQ(Blend(*bottle), bottle == right ? 1.0f : 0.0f);
}

TEST_F(ShellGameTest, ADisabledBottleShowsSolidOnlyOnTheLeft) {
  Game({});
  for (MustardBottle* bottle : bottles) {
    // Starts halfway, so both expected results, 1 on the left and 0 elsewhere, need a real change.
    bottle->SetHoloFloat(0.5f);
    bottle->node().SetActive(false);
    EXPECT_FLOAT_EQ(Blend(*bottle), bottle->startPlace == Place::left ? 1.0f : 0.0f) << bottle->node().name();
  }
}

struct MustardMissingCase {
  const char* name;
  ShellGameTest::Options options;
  bool answerable;  // a click on the left or right coaster ends the attempt
};

class ShellGameMissingTest : public ShellGameTest, public ::testing::WithParamInterface<MustardMissingCase> {};

TEST_P(ShellGameMissingTest, MissingPiecesAreSkippedAndThePuzzleStaysPlayable) {
  const MustardMissingCase& c = GetParam();
  Game(c.options);
  if (!c.options.meshes) {
    EXPECT_EQ(world.log().Matching("has no skinned mesh").size(), 3u);
    EXPECT_EQ(world.log().Matching("'Bottle2' has no skinned mesh").size(), 1u);
  }
  Shuffle();
  ASSERT_TRUE(CoastersOn());
  // Whichever click ends the attempt turns the coasters off, and Click then ignores the other one.
  // Without a right bottle neither click ends it and the coasters stay on.
  for (Place place : {Place::left, Place::right}) Click(place);
  EXPECT_EQ(!CoastersOn(), c.answerable);
  // Keeps stepping so that the fade and the delayed end of the attempt also run with the piece
  // missing.
  world.StepSeconds(1.2);
}

// The last argument names each test after its case. GoogleTest needs these names to be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    ShellGame, ShellGameMissingTest,
    ::testing::Values(MustardMissingCase{"NoMiddleCoaster", {.coasters = {"Mustard1", "Mustard3"}}, true},
                      MustardMissingCase{"NoRightBottle", {.right = -1}, false},
                      MustardMissingCase{"NoSkinnedMeshes", {.meshes = false}, true}),
    [](const ::testing::TestParamInfo<MustardMissingCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Roadmoor::testing
