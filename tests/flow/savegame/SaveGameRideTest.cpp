/*
 * Plays a small ride whose story graph saves at a checkpoint, ends the game, starts it again on
 * the same disk and checks that the ride resumes where it was saved. StartAndContinue builds a
 * GameProcess and brings it to the loader's finished event; the begin or the resume follows only
 * in the frames stepped after that. Trace nodes in the graph append their labels to the fixture's
 * trace, so the order of labels shows the path the flow took. Destroying the GameProcess ends a
 * run, and what the next one knows comes from the disk, which belongs to the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/testing/CrashingFileSystem.h"
#include "engine/data/SceneManager.h"
#include "engine/graph/Graph.h"
#include "engine/graph/NodeTypes.h"
#include "framework/savegame/PlayerService.h"
#include "interaction/RegisteredActivateable.h"
#include "interaction/RegisteredInteractable.h"
#include "interaction/extensions/InteractableExtensionValue.h"
#include "narrative/nodes/CheckPointNarrativeNode.h"
#include "narrative/nodes/EndRideNarrativeNode.h"
#include "narrative/nodes/GlobalChoiceNarrativeNode.h"
#include "narrative/nodes/StartRideNarrativeNode.h"
#include "presentation/effects/Effect.h"
#include "ride/RegisteredCarController.h"
#include "tests/flow/ride/RideFixture.h"
#include "tests/flow/savegame/GameProcess.h"

namespace Roadmoor::testing {
namespace {

using Tarnwick::Persistence::EachKeyOneFilePersister;
using Tarnwick::Persistence::PlayerData;
using Tarnwick::Persistence::PlayerService;

// Global because the graph creates its trace nodes itself and can't hand them the fixture. The
// fixture sets it on construction and takes it back on destruction; while it is null nothing is
// recorded.
Trace* flowTrace = nullptr;
// Runs at each trace, inside the flow that reached it.
std::function<void(const std::string&)> onTraced;

// Starts a flow at a node as if the node before it had called it. The nodes reached run inside the
// call, so the trace and the disk can be checked straight after it.
void Enter(engine::graph::GraphNode& node) { node.GetFlowIn("In")->Call(engine::graph::FlowSignal{}); }

// Records its label each time a flow reaches "In".
class TraceNode : public GameGraphNode {
 public:
  // Filled from the graph's data through the field registered in StartAndContinue, or set by hand
  // on a node added by a test.
  std::string label;

 protected:
  void DeclarePorts() override {
    AddFlowIn("In", [this](engine::graph::FlowSignal) {
      // The label is recorded before the hook runs, so a hook already finds its own label at the
      // end of the trace.
      if (flowTrace) flowTrace->push_back(label);
      if (onTraced) onTraced(label);
    });
  }
};

// Owns what has to outlive a game process: the disk and the trace. Both carry over from one run to
// the next within a test, so a test clears the trace before the second run when it wants only that
// run's labels.
class SaveGameRideTest : public ::testing::Test {
 protected:
  SaveGameRideTest() { flowTrace = &trace; }
  ~SaveGameRideTest() override {
    flowTrace = nullptr;
    onTraced = nullptr;
    // The event is static, so handlers left in it by this test's game would still be there for the
    // next test.
    GameManager::OnQuitRide.Clear();
    // Configures the application without the fixture's disk while that disk still exists, as the
    // members are destroyed only after this body.
    std::string error;
    (void)engine::Application::Configure(
        {.commandLine = {"roadmoor", "--data-dir", std::filesystem::temp_directory_path().string()}}, error);
  }

  // Starts the game and continues into the ride, up to the loader's finished event.
  std::unique_ptr<GameProcess> StartAndContinue() {
    GameProcess::Options options;
    options.contentDir = ROADMOOR_TEST_DATA_DIR "/savegame/content";
    options.disk = &disk;
    auto game = std::make_unique<GameProcess>(options);
    // Has to come before OnContinue, because the ride's graph names this type and is built while
    // the ride loads.
    engine::graph::NodeTypes::Register<TraceNode>("Test.Trace").Field("label", &TraceNode::label);
    EXPECT_TRUE(game->configured);
    game->service->OnContinue();
    EXPECT_TRUE(game->StepUntilLoaded());
    return game;
  }

  // Gives the text without the three bytes of the UTF-8 mark, so it can be compared directly with
  // what Serialize returns. Whoever writes such a text back has to put the mark in front again.
  std::string Stored(const std::string& key) {
    std::string error;
    const auto text = disk.ReadAll("/data/SaveGames/" + key + ".xml", error);
    return text ? text->substr(3) : "<missing>";
  }

  engine::testing::CrashingFileSystem disk;
  Trace trace;
};

TEST_F(SaveGameRideTest, AFreshRideWakesAtGraphBeginAndBeginsTwoGeneralUpdatesAfterTheLoaderEvenWhilePaused) {
  auto game = StartAndContinue();
  EXPECT_EQ(trace, Trace{"Awake"});
  // Paused before the first counted frame, so both updates up to the begin pass under a full
  // pause.
  game->root().pauseManager()->EnterPause(PauseManager::PauseMode::All);
  game->w.Step();
  EXPECT_EQ(trace, Trace{"Awake"});
  game->w.Step();
  EXPECT_EQ(trace, (Trace{"Awake", "Begin"}));
  // The further frames show that the begin comes once and is not repeated.
  game->w.Step(3);
  EXPECT_EQ(trace, (Trace{"Awake", "Begin"}));
  EXPECT_TRUE(game->Node<StartRideNarrativeNode>(1).WhiteFade());  // the default without a checkpoint
}

// The scene a player leaves at the checkpoint comes back in the next process, and a capture
// taken right after the resume equals the record that was saved.
TEST_F(SaveGameRideTest, ACheckpointSavesTheSceneAndTheNextStartResumesItExactly) {
  {
    auto game = StartAndContinue();
    // Lets the ride begin first, which takes two updates, so that the changes below are made to a
    // running ride.
    game->w.Step(2);
    auto& window = game->Asset<RegisteredInteractable>("Window");
    // Sets the state directly, with the interaction at its end and both names in the list; no clip
    // has to be played for it.
    window.SetStateFromSavegame("Open", 1.0f, {"Open", "Close"});
    auto& map = game->Asset<RegisteredInteractable>("Map");
    map.wasAddedToInventory = true;
    map.SetStateFromSavegame("Take", 1.0f, {"Take"});
    // The item is kept in two places, the flag on the object and the inventory in the player's
    // data, and both have to come back.
    game->service->CurrentPlayerData->AddInventoryItem("Map");
    game->Asset<RegisteredInteractable>("Dial").node().GetComponent<InteractableExtensionValue>()->SetValue(
        4.0f);
    game->Asset<RegisteredActivateable>("Radio").SetActiveState(false);
    game->Asset<RegisteredActivateable>("Headlights").SetActiveState(true);
    auto& drunk = game->Asset<Effect>("Drunk");
    drunk.active = 0.5f;
    drunk.velocity = 1;
    game->root().environmentManager.SetEnvironment("Dusk");
    game->hub().SetBlackBoardValue<float>("CarSpeed", 12.5f);
    game->root().MuteInteractionsFromGraph();
    game->service->SetGlobalChoice("metTheDriver", 2);
    // The checkpoint saves inside this call and then lets the flow go on, so the file is complete
    // when "Out" has been traced.
    Enter(game->Node<CheckPointNarrativeNode>(4));
    EXPECT_EQ(trace.back(), "Out");
  }
  const std::string saved = Stored("playerStats_SaveRide");
  // Compares names, order and indentation of the elements as one text, including the order of the
  // two listed interactions.
  EXPECT_NE(
      saved.find(
          "<sI>\n      <iN>Window</iN>\n      <iB>true</iB>\n      <iV>false</iV>\n      <nN>Open</nN>\n"
          "      <iP>1</iP>\n      <lT>Open</lT>\n      <lT>Close</lT>\n    </sI>"),
      std::string::npos);
  EXPECT_NE(saved.find("<name>Drunk</name>\n      <active>0.5</active>\n      <velocity>1</velocity>"),
            std::string::npos);
  EXPECT_NE(saved.find(R"({"name":"currentEnvironment","type":"string","value":"Dusk"})"), std::string::npos);

  trace.clear();
  auto game = StartAndContinue();
  std::vector<std::string> events;
  // Registered between the loader's end and the resume, in time to hear the event that restoring
  // the environment raises.
  game->hub().eventSystem.RegisterAction("Environment.ChangeTo.Dusk",
                                         EventCallback([&](const std::string& e) { events.push_back(e); }));
  game->w.Step(2);
  // The graph event for a loaded save takes the place of "Begin", which must not appear in a
  // resumed ride.
  EXPECT_EQ(trace, (Trace{"Awake", "OnSaveGameLoaded"}));
  game->w.Step(2);
  EXPECT_EQ(trace, (Trace{"Awake", "OnSaveGameLoaded", "Out"}));

  EXPECT_EQ(game->Asset<RegisteredInteractable>("Window").Interaction()->name, "Open");
  // Both "Open" and "Close" are available again, as in the list that was saved.
  EXPECT_EQ(game->Asset<RegisteredInteractable>("Window").FilterInteractions(true).size(), 2u);
  EXPECT_FALSE(game->Asset<RegisteredInteractable>("Map").node().activeSelf());
  EXPECT_FLOAT_EQ(
      game->Asset<RegisteredInteractable>("Dial").node().GetComponent<InteractableExtensionValue>()->Value,
      4.0f);
  EXPECT_FALSE(game->Asset<RegisteredActivateable>("Radio").currentState);
  EXPECT_TRUE(game->Asset<RegisteredActivateable>("Headlights").currentState);
  EXPECT_FLOAT_EQ(game->Asset<Effect>("Drunk").active, 0.5f);
  EXPECT_EQ(game->Asset<Effect>("Drunk").velocity, 1);
  // The environment is held by the ride's manager and by the hub, and the resume has to set both.
  EXPECT_EQ(game->root().environmentManager.currentEnvironment.Get(),
            &game->Asset<RegisteredEnvironment>("Dusk"));
  EXPECT_EQ(game->hub().currentEnvironment.Get(), &game->Asset<RegisteredEnvironment>("Dusk"));
  EXPECT_EQ(events, std::vector<std::string>{"Environment.ChangeTo.Dusk"});
  // The speed was saved as a blackboard value only; here it has reached the component that
  // supplies the current speed.
  EXPECT_FLOAT_EQ(game->speed().CurrentSpeed(), 12.5f);
  EXPECT_FALSE(game->root().globalIsInteractablesEnabled());
  EXPECT_EQ(game->service->GetGlobalChoice("metTheDriver"), 2);
  EXPECT_TRUE(game->service->CurrentPlayerData->HasInventoryItem("Map"));
  EXPECT_FALSE(game->Node<StartRideNarrativeNode>(1).WhiteFade());  // the checkpoint's, not the default

  // Captures into a clone, so the live player data is not changed by the check. Since the whole
  // text is compared, any part of the scene that was restored differently, or not at all, makes it
  // differ from the saved record.
  auto capture = game->service->CurrentPlayerData->Clone();
  capture->UpdateData(std::string("AtTheFarm"));
  EXPECT_EQ(capture->Serialize(), saved);
}

// A choice the graph sets is kept in the save game in memory and written with the next
// checkpoint; a GET only reads, -1 for a key never set.
TEST_F(SaveGameRideTest, AGlobalChoiceSetByTheGraphIsWrittenWithTheNextCheckpoint) {
  // The cast is not checked at run time, so it may be used only on nodes whose "Choice GET" port
  // carries an int.
  const auto read = [](engine::graph::GraphNode& node) {
    return static_cast<const engine::graph::ValueOutPort<int>&>(*node.GetValueOut("Choice GET")).Value();
  };
  {
    auto game = StartAndContinue();
    game->w.Step(4);
    auto& get = game->Node<GlobalChoiceNarrativeNode>(12);
    Enter(get);
    EXPECT_EQ(read(get), -1);
    Enter(game->Node<GlobalChoiceNarrativeNode>(11));
    // The set by node 11 is visible at once through node 12, which was entered before it: the port
    // reads the present value and not one kept from the time of entry.
    EXPECT_EQ(read(get), 3);
    EXPECT_EQ(read(game->Node<GlobalChoiceNarrativeNode>(13)), -1);
    // Two flows, through nodes 12 and 11. Node 13 was only read and never entered, so reading a
    // port sends no flow.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "Choice Out"), 2);
    // Up to here the choice exists in memory alone; the next checkpoint brings it to the disk.
    EXPECT_EQ(Stored("playerStats_global").find("tookTheMap"), std::string::npos);
    Enter(game->Node<CheckPointNarrativeNode>(4));
    EXPECT_NE(Stored("playerStats_global").find("tookTheMap"), std::string::npos);
  }
  auto game = StartAndContinue();
  EXPECT_EQ(game->service->GetGlobalChoice("tookTheMap"), 3);
  EXPECT_EQ(game->service->GetGlobalChoice("neverAsked"), -1);
}

// A clip caught midway at the checkpoint plays on from where it was, to its end event; an
// object picked up stays gone and in the inventory. A capture at the moment of the resume
// equals the saved record.
TEST_F(SaveGameRideTest, AClipCaughtMidwayPlaysOnFromThereAndAPickedUpObjectStaysPickedUp) {
  constexpr int CLIP_FRAMES = 72;  // the glovebox's clips take a second
  {
    auto game = StartAndContinue();
    game->w.Step(2);
    auto& glovebox = game->Asset<RegisteredInteractable>("Glovebox");
    ASSERT_TRUE(glovebox.InvokeInteraction("Open"));
    // 72 / 4 = 18 frames, a quarter of the clip, which gives the progress of about 0.25 expected
    // below.
    game->w.Step(CLIP_FRAMES / 4);
    ASSERT_TRUE(glovebox.DuringAnimation());
    game->Asset<RegisteredInteractable>("Map").OnAddedToInventory();
    game->service->CurrentPlayerData->AddInventoryItem("Map");
    Enter(game->Node<CheckPointNarrativeNode>(4));
  }
  const std::string saved = Stored("playerStats_SaveRide");
  EXPECT_NE(saved.find("<iN>Map</iN>\n      <iB>false</iB>\n      <iV>true</iV>"), std::string::npos);
  // Everything up to the progress value, so that the number starts right behind the match. stof
  // then reads as far as the next bracket.
  const std::string opening =
      "<iN>Glovebox</iN>\n      <iB>true</iB>\n      <iV>false</iV>\n      <nN>Open</nN>\n      <iP>";
  const auto at = saved.find(opening);
  ASSERT_NE(at, std::string::npos) << saved;
  const float savedProgress = std::stof(saved.substr(at + opening.size()));
  // One frame is about 0.014 of the clip, so the tolerance allows for a difference of one frame.
  EXPECT_NEAR(savedProgress, 0.25f, 0.02f);

  trace.clear();
  std::string captured;
  // Outside the range of a real progress, so a hook that never ran is noticed.
  float progressAtResume = -1.0f;
  std::unique_ptr<GameProcess> game;
  // The first label, "Awake", is traced while StartAndContinue is still running and game is still
  // null, so the hook must return before touching it. "OnSaveGameLoaded" comes in the frames
  // stepped later, when game has been assigned. Capturing inside the hook catches the moment of
  // the resume, before the clip moves on.
  onTraced = [&](const std::string& label) {
    if (label != "OnSaveGameLoaded") return;
    progressAtResume = game->Asset<RegisteredInteractable>("Glovebox").AnimationProgress();
    auto capture = game->service->CurrentPlayerData->Clone();
    capture->UpdateData(std::string("AtTheFarm"));
    captured = capture->Serialize();
  };
  game = StartAndContinue();
  int ended = 0;
  game->hub().eventSystem.RegisterAction("Glovebox.Open.AnimationEnded",
                                         EventCallback([&](const std::string&) { ++ended; }));
  game->w.Step(2);
  ASSERT_EQ(trace, (Trace{"Awake", "OnSaveGameLoaded"}));
  EXPECT_FLOAT_EQ(progressAtResume, savedProgress);
  EXPECT_EQ(captured, saved);

  auto& glovebox = game->Asset<RegisteredInteractable>("Glovebox");
  EXPECT_EQ(glovebox.Interaction()->name, "Open");
  EXPECT_TRUE(glovebox.DuringAnimation());
  // The rest of the clip, not the whole of it nor none of it.
  const int rest = static_cast<int>((1.0f - savedProgress) * CLIP_FRAMES);
  // With a saved progress of 0.25, rest is 0.75 * 72 = 54 frames. After 50 the clip must still run
  // and after 58 it must have ended; one restarted from the beginning would need 72, and one
  // skipped to its end would be over already.
  game->w.Step(rest - 4);
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(glovebox.DuringAnimation());
  game->w.Step(8);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(glovebox.DuringAnimation());

  auto& map = game->Asset<RegisteredInteractable>("Map");
  EXPECT_TRUE(map.wasAddedToInventory);
  // The object is neither active nor open to interaction, so it can't be picked up a second time.
  EXPECT_FALSE(map._localIsInteractable);
  EXPECT_FALSE(map.node().activeSelf());
  EXPECT_TRUE(game->service->CurrentPlayerData->HasInventoryItem("Map"));
}

TEST_F(SaveGameRideTest, WithLoadedConnectedTheResumeFiresLoadedThenTheGraphEventAndNeverOut) {
  {
    auto game = StartAndContinue();
    game->w.Step(2);
    Enter(game->Node<CheckPointNarrativeNode>(4));
  }
  trace.clear();
  auto game = StartAndContinue();
  // Added to the loaded graph before the first frame is stepped, so the connection is in place
  // when the resume reaches the checkpoint.
  auto& loaded = game->graph().AddNode<TraceNode>();
  loaded.label = "Loaded";
  engine::graph::Graph::Connect(*game->Node<CheckPointNarrativeNode>(4).GetFlowOut("Loaded"),
                                *loaded.GetFlowIn("In"));
  // Without this connection "Out" comes within four frames, so six are enough to show that it
  // stays away.
  game->w.Step(6);
  EXPECT_EQ(trace, (Trace{"Awake", "Loaded", "OnSaveGameLoaded"}));
}

TEST_F(SaveGameRideTest, ADuplicateCheckpointLogsAndResumesAtTheFirstAndAnUnknownNameBeginsTheRide) {
  {
    auto game = StartAndContinue();
    EXPECT_TRUE(game->w.log().Contains(
        "Checkpoint <i>'AtTheFarm'</i> (node id #8) already exists! Existing node has id #4."));
    game->w.Step(2);
    // Node 8 saves under the same name as node 4 and sends its own flow on. The record holds only
    // the name, so the resume below finds node 4 and traces "Out", while the white fade saved by
    // node 8 is kept.
    Enter(game->Node<CheckPointNarrativeNode>(8));
    EXPECT_EQ(trace.back(), "Second Out");
  }
  trace.clear();
  {
    auto game = StartAndContinue();
    game->w.Step(4);
    EXPECT_EQ(trace, (Trace{"Awake", "OnSaveGameLoaded", "Out"}));
    EXPECT_TRUE(game->Node<StartRideNarrativeNode>(1).WhiteFade());  // the second node's
    // A save naming a checkpoint the graph no longer has.
    std::string text = Stored("playerStats_SaveRide");
    // Replaces the 9 characters of the name. The mark removed by Stored is added again when the
    // text is written.
    text.replace(text.find("AtTheFarm"), 9, "Elsewhere");
    ASSERT_TRUE(disk.WriteAtomic("/data/SaveGames/playerStats_SaveRide.xml", "\xEF\xBB\xBF" + text));
  }
  trace.clear();
  auto game = StartAndContinue();
  game->w.Step(2);
  EXPECT_TRUE(game->w.log().Contains("Couldnt find checkpoint name 'Elsewhere' in currentCheckpoints."));
  // The ride begins from the start, as it does without a checkpoint, instead of staying in neither
  // state.
  EXPECT_EQ(trace, (Trace{"Awake", "Begin"}));
}

TEST_F(SaveGameRideTest, EndRideFinishesTheRideInTheSaveGameAndLoadsTheMainMenu) {
  auto game = StartAndContinue();
  game->w.Step(2);
  Enter(game->Node<EndRideNarrativeNode>(10));
  EXPECT_EQ(game->service->UnlockedRides(), 1);
  // The credits show that this ride is the last of the list, so finishing it leads to the menu and
  // not to another ride.
  EXPECT_TRUE(game->service->showCredits);
  EXPECT_TRUE(game->StepUntilLoaded());
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Menu");
  EXPECT_NE(Stored("SaveMetaData").find("<numRidesUnlocked>1</numRidesUnlocked>"), std::string::npos);
}

}  // namespace
}  // namespace Roadmoor::testing
