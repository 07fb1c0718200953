/*
 * Tests the pause menu against a UI manager, a dialog and two narrative graphs: opening, resuming,
 * leaving for the main menu and restarting a ride. The graphs write the menu events they receive
 * into a shared trace, and listeners on the scene service and the quit event record loads and
 * exits. Menu changes need frames to complete, so tests call Settle between steps, but check right
 * after the call where the effect has to be immediate.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../UIManagerTestSupport.h"
#include "engine/graph/Graph.h"
#include "engine/graph/GraphController.h"
#include "engine/graph/GraphEventNode.h"
#include "engine/ui/Button.h"
#include "flow/scenes/SceneManagementService.h"
#include "framework/savegame/PlayerData.h"
#include "framework/savegame/PlayerService.h"
#include "framework/services/InitServiceQueue.h"
#include "narrative/NarrativeSystemManager.h"
#include "ui/pause/ModalWindowController.h"
#include "ui/selection/SelectableGroup.h"

namespace Roadmoor::testing {
namespace {

using ::testing::ElementsAre;

// Writes "<graph>:<event>" for each menu event it receives.
class EventRecorder : public engine::graph::GraphNode {
 public:
  EventRecorder(std::vector<std::string>* trace, std::string tag) : tag_(std::move(tag)), trace_(trace) {}

 protected:
  void DeclarePorts() override {
    AddFlowIn("In", [this](engine::graph::FlowSignal) { trace_->push_back(tag_); });
  }

 private:
  std::string tag_;
  // Borrowed, not owned: the vector has to outlive the graph that holds this node.
  std::vector<std::string>* trace_;
};

// Extends the UI manager fixture with graphs A and B, a menu with two buttons, and a dialog that
// the manager can open.
class PauseMenu : public UIManagerTest {
 protected:
  PauseMenu() {
    engine::Node& hub = world.CreateNode("Narrative");
    hub.SetActive(false);
    root->narrativeSystemManager = &hub.AddComponent<NarrativeSystemManager>();
    // Each graph gets one event node per menu event, wired to its own recorder, so OpenMenu
    // reaching graph A writes "A:OpenMenu". Controllers are appended in the order A, B, which is
    // the order the tests expect in the trace.
    for (const char* name : {"A", "B"}) {
      auto graph = std::make_unique<engine::graph::Graph>(name);
      for (const char* event : {"OpenMenu", "CloseMenu"}) {
        auto& on = graph->AddNode<engine::graph::GraphEventNode>();
        on.eventName = event;
        auto& recorder = graph->AddNode<EventRecorder>(&trace, std::string(name) + ":" + event);
        engine::graph::Graph::Connect(on.Out(), *recorder.GetFlowIn("In"));
      }
      auto& controller = world.CreateWith<engine::graph::GraphController>(name);
      controller.SetGraph(std::move(graph));
      root->narrativeSystemManager->currentGraphController.emplace_back(&controller);
    }
    auto& entries = pauseMenu->node().AddComponent<SelectableGroup>();
    pauseMenu->_selectableGroup = &entries;
    pauseMenu->menuEntriesSelectableGroup = &entries;
    pauseMenu->resumeButton = &world.CreateWith<engine::Button>("Resume");
    pauseMenu->resumeButton->node().SetParent(&pauseMenu->node());
    pauseMenu->mainmenuButton = &world.CreateWith<engine::Button>("MainMenu");
    pauseMenu->mainmenuButton->node().SetParent(&pauseMenu->node());

    engine::Node& dialogNode = world.CreateNode("Dialog");
    dialogNode.SetActive(false);
    // One node carries both the overlay, which is what TopMenu returns while the dialog is open,
    // and the controller that handles Yes and No.
    dialogMenu = &dialogNode.AddComponent<MenuOverlayBase>();
    dialog = &dialogNode.AddComponent<ModalWindowController>();
    dialog->menuScreen = dialogMenu;
    ui->modalWindowController = dialog;
    pauseMenu->Init();
    // Awake, hidden, as a ride scene's menu is once its scene has loaded.
    pauseMenu->node().SetActive(true);
    pauseMenu->Hide();
    Settle();
    // Drops whatever activating and hiding the menu recorded, so a test sees only the events it
    // causes.
    trace.clear();
  }
  // Steps three frames so that pending menu changes are done before a test looks at the result.
  void Settle() { world.Step(3); }

  std::vector<std::string> trace;
  MenuOverlayBase* dialogMenu = nullptr;
  ModalWindowController* dialog = nullptr;
};

TEST_F(PauseMenu, OpeningAndResumingTellEveryRegisteredGraphOnceInListOrder) {
  ui->OpenPauseMenu();
  Settle();
  ASSERT_EQ(ui->TopMenu(), pauseMenu);
  EXPECT_THAT(trace, ElementsAre("A:OpenMenu", "B:OpenMenu"));
  trace.clear();
  pauseMenu->resumeButton->Click();
  Settle();
  EXPECT_FALSE(ui->HasOpenMenu());
  EXPECT_THAT(trace, ElementsAre("A:CloseMenu", "B:CloseMenu"));
}

TEST_F(PauseMenu, OutsideARideNoGraphHearsAnything) {
  // Only the root goes; the graph controllers sit on nodes of their own, so an empty trace is not
  // due to missing graphs. The step lets the destruction take effect before the assertion.
  engine::Object::Destroy(&root->node());
  world.Step();
  ASSERT_FALSE(GameManager::IsInstantiated());
  PauseMenuController::SendNarrativeGraphEvent("OpenMenu");
  EXPECT_TRUE(trace.empty());
}

TEST_F(PauseMenu, NoInTheBackToMainMenuDialogLeavesTheMenuOpenAndSelectable) {
  ui->OpenPauseMenu();
  Settle();
  pauseMenu->mainmenuButton->Click();
  Settle();
  ASSERT_EQ(ui->TopMenu(), dialogMenu);
  dialog->No();
  Settle();
  EXPECT_EQ(ui->TopMenu(), pauseMenu);
  EXPECT_TRUE(pauseMenu->IsVisible());
  // Closing the dialog must also hand the selection back to the menu's entries, not just uncover
  // the menu.
  EXPECT_EQ(SelectableGroup::SelectedGroup(), pauseMenu->SelectableGroup());
  EXPECT_FALSE(root->isAbortingRide);
}

TEST_F(PauseMenu, YesInTheBackToMainMenuDialogAbortsTheRideAndLoadsTheMainMenu) {
  engine::Node& services = world.CreateNode("Services");
  auto& scenes = services.AddComponent<Tarnwick::Services::SceneManagementService>();
  services.AddComponent<Tarnwick::ServiceLoader::InitServiceQueue>().services = {&scenes};
  // Gives the queue frames to initialise the scene service before the test relies on it.
  Settle();
  root->mainMenuSceneSet = std::make_shared<Tarnwick::Services::SceneSet>();
  std::vector<Tarnwick::Services::SceneSet*> loads;
  scenes.onSceneSetAction.AddListener(engine::Delegate<void(Tarnwick::Services::SceneSet*)>::Keyed(
      &loads, [&](Tarnwick::Services::SceneSet* set) { loads.push_back(set); }));
  ui->OpenPauseMenu();
  Settle();
  pauseMenu->ShowBackToMainMenuGameDialog();
  Settle();
  // No Settle follows, so the abort flag, the ride cleanup and the single load must all have
  // happened by the time Yes returns.
  dialog->Yes();
  EXPECT_TRUE(root->isAbortingRide);
  EXPECT_FALSE(root->isRideRunning) << "without a video the ride is cleaned up at once";
  EXPECT_EQ(loads, std::vector{root->mainMenuSceneSet.get()});
}

TEST_F(PauseMenu, RestartLeavesTheRideOnceThenReloadsTheCurrentRidesSetOrLogsWithoutOne) {
  engine::Node& services = world.CreateNode("Services");
  auto& scenes = services.AddComponent<Tarnwick::Services::SceneManagementService>();
  auto& player = services.AddComponent<Tarnwick::Persistence::PlayerService>();
  services.AddComponent<Tarnwick::ServiceLoader::InitServiceQueue>().services = {&scenes};
  Settle();
  locator.Register(player);
  player._rides = {std::make_shared<Tarnwick::Services::SceneSet>(), std::make_shared<Tarnwick::Services::SceneSet>()};
  // A reference into the save data, so assigning to it below replaces the records that the player
  // service itself holds.
  auto& records = player.RunTimeSaveGameData().playerDataPerRide;
  std::vector<std::shared_ptr<Tarnwick::Persistence::PlayerData>> before;
  std::vector<std::string> steps;
  scenes.onSceneSetAction.AddListener(engine::Delegate<void(Tarnwick::Services::SceneSet*)>::Keyed(
      &steps, [&](Tarnwick::Services::SceneSet* set) {
        // Turns the requested set into its position in _rides, or -1 for a set that is not in the
        // list.
        const int index = set == player._rides[0].get() ? 0 : set == player._rides[1].get() ? 1 : -1;
        // Ride numbers start at 1, so ride 2 uses record 1. Ride 0 gives -1, which the cast wraps
        // to a huge value, and the size check below then skips the record lookup.
        const auto ride = static_cast<std::size_t>(player.CurrentRide() - 1);
        // Compares pointers, not contents: a record counts as reset when another object has taken
        // its place.
        const bool reset = ride < records.size() && records[ride] != before[ride];
        // The suffixes capture the state at the moment of the load. None of the cases expects "
        // held", so a load that waits for activation fails the comparison.
        steps.push_back("load " + std::to_string(index) + (ui->IsPopPending() ? " after the pop" : "") +
                        (reset ? ", record reset" : "") +
                        (scenes.waitForSceneActivationHandler.waitForActivation ? " held" : ""));
      }));
  struct Case {
    int currentRide;
    std::vector<std::string> steps;
  };
  // With two sets, ride 2 loads index 1 and resets its record, while ride 0 loads index 0 and
  // resets none. Ride 3 has no set, so it must neither quit nor load, only log.
  const Case cases[] = {
      {2, {"quit", "load 1 after the pop, record reset"}},
      {0, {"quit", "load 0 after the pop"}},
      {3, {}},
  };
  for (const Case& c : cases) {
    ui->OpenPauseMenu();
    Settle();
    steps.clear();
    log.Clear();
    // The event is static and outlasts a loop pass, so the previous case's listener is removed
    // before a new one is added.
    GameManager::OnQuitRide.Clear();
    GameManager::OnQuitRide.Add(engine::Delegate<void()>::Keyed(&steps, [&] { steps.push_back("quit"); }));
    records = {std::make_shared<Tarnwick::Persistence::PlayerData>(), std::make_shared<Tarnwick::Persistence::PlayerData>()};
    // Copies the shared pointers, so both lists name the same objects until Restart replaces one.
    before = records;
    player.SetCurrentRide(c.currentRide);
    pauseMenu->Restart();
    // Checked before any frame runs, since the expected steps include a pop that is still pending
    // during the load.
    EXPECT_EQ(steps, c.steps) << c.currentRide;
    EXPECT_EQ(log.Matching("Restart: the current ride has no scene set").size(), c.steps.empty() ? 1u : 0u)
        << c.currentRide;
    if (c.steps.empty()) {
      EXPECT_EQ(records, before) << "nothing changes";
    }
    Settle();
    // The case without a set does not restart, so any menu still open is closed here and the next
    // case opens the pause menu afresh.
    ui->CloseAllMenus();
    Settle();
  }
}

}  // namespace
}  // namespace Roadmoor::testing
