/*
 * Runs player choice and hint nodes against a user-interface root in a headless world. Entering a
 * choice node fills the panel; a forced choice is confirmed over the following frames and leaves
 * through the output that belongs to the answer's number. Probes on the outputs write their names
 * to a shared trace, so a test sees which way the flow went. Frames last a quarter second, which
 * turns timeouts into exact frame counts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "NarrativeTestSupport.h"
#include "engine/loc/LocalizationPackage.h"
#include "narrative/nodes/HintTextNarrativeNode.h"
#include "narrative/nodes/PlayerChoiceNarrativeNode.h"

namespace Roadmoor::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using engine::graph::NodeStatus;
using engine::loc::LocalizationPackage;
using Names = std::vector<std::string>;

// The positions and texts on the panel.
std::vector<std::pair<int, std::string>> Shown(const UIManager& ui) {
  // Reduces each shown choice to a pair, so that position and text can be compared together.
  std::vector<std::pair<int, std::string>> shown;
  for (const auto& choice : ui.playerChoicesController->ShownChoices()) shown.emplace_back(choice.position, choice.text);
  return shown;
}

class PlayerChoices : public ::testing::Test {
 protected:
  PlayerChoices() {
    LocalizationPackage::SetLanguages({{"English", "en"}});
    LocalizationPackage::SetCurrentLanguageCode("en");
    // The holes are deliberate: "Gap" has no second answer and "Many" has only a few numbers, one
    // of them past the limit of sixteen. "Alone" exists only as a plain key.
    for (const char* key : {"Ask_1", "Ask_2", "Ask_3", "Gap_1", "Gap_3", "Gap_4", "Alone", "Many_1", "Many_5", "Many_9",
                            "Many_12", "Many_16", "Many_17"})
      LocalizationPackage::AddTerm(key, {std::string("text of ") + key});
  }
  // Empties the language list that was set through static calls, so it does not carry over into
  // later tests.
  ~PlayerChoices() override { LocalizationPackage::SetLanguages({}); }

  // A choice on the root key; every output leads to a probe named after it.
  PlayerChoiceNarrativeNode& AddChoice(engine::graph::Graph& g, const std::string& key, int answerCount,
                                       float timeout = 0, bool strikeOut = false) {
    // The count decides which outputs exist, so it is set before the node joins the graph and its
    // ports are built.
    auto& choice = AddConfigured<PlayerChoiceNarrativeNode>(g, [&](auto& node) { node.answerCount = answerCount; });
    choice.GetValueIn<std::string>("Key")->SetValue(key);
    choice.GetValueIn<float>("Timeout")->SetValue(timeout);
    choice.GetValueIn<bool>("strikeOutAnswers")->SetValue(strikeOut);
    // The outputs include "Timeout", so a timeout leaves a trace as well.
    for (const auto& out : choice.FlowOutputs()) ProbeOutput(g, choice, out->ID(), trace, out->ID());
    return choice;
  }

  // Order matters here: the root builds its nodes in the ride's world, and the interface reference
  // is read from the finished root.
  TestRide ride{QUARTER_SECOND_FRAMES};
  TestRideRoot root{ride};
  UIManager& ui = *root.ui;
  engine::graph::Graph graph{"Ride1"};
  Trace trace;
};

TEST_F(PlayerChoices, EachAnswerLeavesThroughTheOutputOfItsNumber) {
  struct Case {
    std::string key;
    int answerCount, slot;
    Names keys;
    std::string out;
  };
  // The slot counts the answers present, while the output follows the number in the term. For
  // "Gap", slot 1 holds "Gap_3", and 3 - 1 gives "Out 2".
  const Case cases[] = {
      {"Ask", 3, 1, {"Ask_1", "Ask_2", "Ask_3"}, "Out 1"},
      {"Alone", 1, 0, {"Alone"}, "Out 0"},
      {"Gap", 4, 1, {"Gap_1", "Gap_3", "Gap_4"}, "Out 2"},  // "_2" missing: answer 3 keeps its output
      {"Gap", 4, 2, {"Gap_1", "Gap_3", "Gap_4"}, "Out 3"},
      {"Alone", 2, 0, {}, ""},  // the root key stands in for a single answer only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + " " + std::to_string(c.answerCount));
    // Each case has its own graph, but the panel, the world and its log are shared by all of them.
    engine::graph::Graph local{"Ride1"};
    trace.clear();
    auto& choice = AddChoice(local, c.key, c.answerCount);
    local.Begin();
    Names keys;
    for (const auto& answer : choice.GetPlayerChoiceKey().choiceKeys) keys.push_back(answer.key);
    EXPECT_EQ(keys, c.keys);
    Enter(choice);
    EXPECT_TRUE(ui.playerChoicesController->IsPlayerChoiceVisible());
    ui.ForcePlayerChoice(c.slot);
    ride.world.Step(2);  // the panel confirms over two frames
    EXPECT_EQ(trace, c.out.empty() ? Names{} : Names{c.out});
    // With no answer to pick, the forced choice has no effect on the flow and the node goes on
    // waiting.
    EXPECT_EQ(choice.Status(), c.out.empty() ? NodeStatus::Running : NodeStatus::Resting);
    // The last case leaves its panel open, so it is cleared before the node behind it is destroyed
    // with the local graph.
    ui.ClearPlayerChoices();
  }
  // Only the case without answers logs this, so the count over all cases is one.
  EXPECT_EQ(ride.world.log().Matching("has no answer at position 0").size(), 1u);
}

TEST_F(PlayerChoices, AnswerCountIsKeptWithinOneToSixteenAndThePanelShowsFour) {
  // The counts 20 and 0 are pulled to the limits 16 and 1. Sixteen answer outputs take indexes 0
  // to 15, and "Timeout" follows them.
  auto& many = AddChoice(graph, "Many", 20);
  auto& none = AddChoice(graph, "Many", 0);
  EXPECT_EQ(many.answerCount, 16);
  EXPECT_EQ(many.FlowOutputs().front()->ID(), "Out 0");
  EXPECT_EQ(many.FlowOutputs()[15]->ID(), "Out 15");
  EXPECT_EQ(many.FlowOutputs().back()->ID(), "Timeout");
  EXPECT_EQ(none.answerCount, 1);
  graph.Begin();
  Enter(many);
  // The terms present are the answers, in order and without gaps; the panel shows four.
  EXPECT_EQ(many.GetPlayerChoiceKey().answerCount(), 5);  // "_17" is past the count
  using Slot = std::pair<int, std::string>;
  EXPECT_THAT(Shown(ui), ElementsAre(Slot{0, "text of Many_1"}, Slot{1, "text of Many_5"}, Slot{2, "text of Many_9"},
                                     Slot{3, "text of Many_12"}));
  // The last slot shows "Many_12", whose output is 12 - 1 = 11. The fifth answer, "Many_16", has
  // no slot on the panel.
  ui.ForcePlayerChoice(3);
  ride.world.Step(2);
  EXPECT_THAT(trace, ElementsAre("Out 11"));
}

TEST_F(PlayerChoices, StruckOutAnswersAreHiddenFromTheNextVisitOn) {
  auto& choice = AddChoice(graph, "Ask", 3, 0, true);
  graph.Begin();
  // Remaining answers keep their positions. After 0 is chosen the panel shows 1 and 2, not 0 and
  // 1, so the forced position must be read from the panel on each visit.
  const std::vector<int> shown[] = {{0, 1, 2}, {1, 2}, {2}};
  for (int visit = 0; visit < 3; ++visit) {
    SCOPED_TRACE(visit);
    Enter(choice);
    std::vector<int> positions;
    for (const auto& answer : ui.playerChoicesController->ShownChoices()) positions.push_back(answer.position);
    EXPECT_EQ(positions, shown[visit]);
    ui.ForcePlayerChoice(positions.front());  // the top answer on the panel
    ride.world.Step(2);
  }
  EXPECT_THAT(trace, ElementsAre("Out 0", "Out 1", "Out 2"));
}

TEST_F(PlayerChoices, TimeoutClearsThePanelAfterItsSecondsOfUnpausedPlayAndZeroWaitsForEver) {
  auto& timed = AddChoice(graph, "Ask", 3, 5.0f);
  graph.Begin();
  Enter(timed);
  ride.updater.OnPause();
  // These 40 frames are 10 seconds, twice the timeout, and none of it may count.
  ride.world.Step(40);
  ride.updater.OnResume();
  // 19 frames make 4.75 seconds, just short of 5; the single step further down completes the
  // twentieth.
  ride.world.Step(19);
  EXPECT_TRUE(ui.playerChoicesController->IsPlayerChoiceVisible());
  EXPECT_THAT(trace, IsEmpty());
  ride.world.Step();
  EXPECT_FALSE(ui.playerChoicesController->IsPlayerChoiceVisible());
  EXPECT_THAT(trace, ElementsAre("Timeout"));
  EXPECT_FALSE(timed.IsUpdating());
  ui.ForcePlayerChoice(0);  // the panel is gone: nothing reaches the node
  ride.world.Step(2);
  EXPECT_THAT(trace, ElementsAre("Timeout"));

  engine::graph::Graph other{"Ride1"};
  auto& untimed = AddChoice(other, "Ask", 3, 0.0f);
  other.Begin();
  Enter(untimed);
  // 400 frames are 100 seconds, and the choice is still open.
  ride.world.Step(400);
  EXPECT_TRUE(ui.playerChoicesController->IsPlayerChoiceVisible());
  EXPECT_EQ(untimed.Status(), NodeStatus::Running);
}

TEST_F(PlayerChoices, AWaitingChoiceGivesAPendingSubSequenceNoPoint) {
  auto& choice = AddChoice(graph, "Ask", 3);
  graph.Begin();
  Enter(choice);
  ride.hub.RequestInterruption(1, {});
  // Five frames pass without the request being taken, so it is still in the list: the waiting node
  // offers no interruption point.
  ride.world.Step(5);
  EXPECT_EQ(ride.hub.interruptionHandler.interruptionRequests.size(), 1u);
}

TEST_F(PlayerChoices, HintTextShowsOrHidesWithoutDelayingTheFlow) {
  using Action = HintTextNarrativeNode::TextAction;
  using Animation = HintTextNarrativeNode::HintAnimation;
  struct Case {
    std::string key;
    Action action;
    float time;
    bool visible;
    // Empty when the hint has no time limit, which is the result for a display time of zero or
    // below.
    std::optional<float> duration;
  };
  // An empty key hides the current hint even though the action is Show.
  const Case cases[] = {
      {"Hint.Door", Action::Show, 4.0f, true, 4.0f},
      {"Hint.Door", Action::Show, 0.0f, true, std::nullopt},
      {"Hint.Door", Action::Show, -1.0f, true, std::nullopt},
      {"Hint.Door", Action::HideCurrentHint, 4.0f, false, std::nullopt},
      {"", Action::Show, 4.0f, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + " " + std::to_string(c.time));
    auto& hint = graph.AddNode<HintTextNarrativeNode>();
    ProbeOutput(graph, hint, "Out", trace, "Out");
    hint.GetValueIn<std::string>("Key")->SetValue(c.key);
    hint.GetValueIn<std::string>("Secondary Key")->SetValue("Hint.Second");
    // The port name starts with a space, and the lookup has to use it exactly so.
    hint.GetValueIn<Action>(" Text Action")->SetValue(c.action);
    hint.GetValueIn<Animation>("Animation")->SetValue(Animation::Fork);
    hint.GetValueIn<float>("Display time")->SetValue(c.time);
    // An earlier hint is put up first, so the hiding cases have something to remove. Animation 0
    // makes the later value 1 provably the node's doing.
    ui.DisplayHintText("Before", "");
    ui.ChangeHintTextAnimation(0);
    trace.clear();
    Enter(hint);
    // No world step has run since the node was entered, so the flow went on within the call
    // itself.
    EXPECT_THAT(trace, ElementsAre("Out"));
    EXPECT_EQ(ui.hintTextController->IsVisible(), c.visible);
    // With the hint hidden, its keys, duration and animation are not compared.
    if (!c.visible) continue;
    EXPECT_EQ(ui.hintTextController->Keys(), (std::array<std::string, 2>{"Hint.Door", "Hint.Second"}));
    EXPECT_EQ(ui.hintTextController->DisplayDuration(), c.duration);
    EXPECT_EQ(ui.hintTextController->Animation(), 1);
  }
}

}  // namespace
}  // namespace Roadmoor::testing
