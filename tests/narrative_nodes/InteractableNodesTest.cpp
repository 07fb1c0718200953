/*
 * Checks the graph nodes that listen to, read, switch, run or wait for interactions on objects
 * looked up by name. The fixture registers two windows under the same name, which shows whether a
 * node acts on the first match or on all of them. A test fills a node's ports, connects probes,
 * begins the graph where the node needs it, then invokes interactions or enters the node. What
 * fired is read from the shared trace as "port@hops", and the events the ride heard from
 * ride.heard.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graph/Graph.h"
#include "flow/GameManager.h"
#include "framework/updates/Hubs.h"
#include "interaction/RegisteredInteractable.h"
#include "interaction/extensions/InteractableExtensionState.h"
#include "interaction/extensions/InteractableExtensionValue.h"
#include "narrative_nodes/InteractableControlNode.h"
#include "narrative_nodes/InteractableNarrativeNode.h"
#include "narrative_nodes/InteractableStateNarrativeNode.h"
#include "narrative_nodes/InteractableValueNarrativeNode.h"
#include "narrative_nodes/RequireInteractionNarrativeNode.h"
#include "narrative_nodes/SetInteractableNarrativeNode.h"
#include "narrative_nodes/SetInteractionObligatoryNarrativeNode.h"
#include "tests/narrative_nodes/NodeTestSupport.h"
#include "vr/OXR.h"
#include "vr/VR_LookAtEventIndicator.h"
#include "vr/VR_LookDirectionFollower.h"

namespace Roadmoor::testing {
namespace {

using engine::graph::GraphNode;

// Two windows registered under one name, each with the interactions "Activate" and
// "Deactivate" and a two-state extension; a dial with a numeric extension on "Up" / "Down".
class InteractableNodeTest : public NodeTest {
 public:
  InteractableNodeTest() {
    ride.Listen({"Window.Activate", "Window.Deactivate", "Dial.Up", "RearViewMirror.Look"});
  }
  // The VR switch is static and outlives the fixture, so it is turned off here before the next
  // test runs.
  ~InteractableNodeTest() override { VR::OXR::enabled = false; }

  // Returns the interactable on an inactive node, so its interactions and any extensions are in
  // place before it wakes. The caller has to activate the node when it has finished adding to it.
  RegisteredInteractable& Interactable(const std::string& name, std::vector<std::string> interactions) {
    engine::Node& node = world.CreateNode(name);
    node.SetActive(false);
    auto& interactable = node.AddComponent<RegisteredInteractable>();
    for (auto& interaction : interactions) interactable._interactions.emplace_back(std::move(interaction));
    return interactable;
  }
  // Starts in "Deactivate", which is why the state node reads false until "Activate" is invoked.
  // The extension goes on before the node is activated.
  RegisteredInteractable& Window() {
    auto& window = Interactable("Window", {"Activate", "Deactivate"});
    window._startInteraction = "Deactivate";
    window.node().AddComponent<InteractableExtensionState>();
    window.node().SetActive(true);
    return window;
  }
  template <class T>
  static void Set(GraphNode& node, const std::string& port, T value) {
    node.GetValueIn<T>(port)->SetValue(std::move(value));
  }
  template <class T>
  static T Read(const GraphNode& node, const std::string& port) {
    // The cast is unchecked, so T has to be the exact value type of the port.
    return static_cast<const engine::graph::ValueOutPort<T>*>(node.GetValueOut(port))->Value();
  }
  void ProbeAll(GraphNode& node) {
    for (const auto& out : node.FlowOutputs()) Probe(node, out->ID());
  }

  NarrativeSystemUpdater& updater = world.CreateWith<NarrativeSystemUpdater>("NarrativeSystemUpdater");
  // Declaration order decides which window is registered first, and the tests for "the first under
  // the name" depend on it.
  RegisteredInteractable& first = Window();
  RegisteredInteractable& second = Window();
};

TEST_F(InteractableNodeTest, OnlyConnectedEntriesReactToTheirEventsForTheGraphsLife) {
  // The list is filled in the hook because the node makes one flow output for each entry, and the
  // probes below need those outputs to exist.
  auto& node = Add<InteractableNarrativeNode>([](InteractableNarrativeNode& n) {
    n.interactions = {"Activate", "Deactivate"};
  });
  Set(node, "Key", std::string("Window"));
  Probe(node, "Deactivate");
  Probe(node, "OnClick");
  Probe(node, "OnHover");
  EXPECT_FALSE(node.IsInteractionOutputConnected("Activate"));
  EXPECT_TRUE(node.IsInteractionOutputConnected("Deactivate"));
  EXPECT_FALSE(Read<bool>(node, "is interactable"));  // nothing bound before the graph starts
  node.OnGraphBegin();
  EXPECT_TRUE(Read<bool>(node, "is interactable"));
  first.SetIsInteractable(false);
  EXPECT_FALSE(Read<bool>(node, "is interactable"));  // the first under the name
  EXPECT_FALSE(Read<bool>(node, "is visible"));       // no main camera

  // The events come from the second window and still reach the node, so it listens to every window
  // under the name, while "is interactable" reads the first. "Activate" has no connection and
  // leaves nothing; two rounds give two "Deactivate" entries.
  for (int i = 0; i < 2; ++i) {
    second.InvokeInteraction("Activate");
    world.Step();
    second.InvokeInteraction("Deactivate");
    world.Step();
  }
  // "OnClick" is connected, yet a click on the first window, switched off above, adds nothing to
  // the trace.
  first.HandleClick();
  world.Step();
  EXPECT_EQ(trace, (Trace{"Deactivate@1", "Deactivate@1"}));
}

TEST_F(InteractableNodeTest, HandlersOfADestroyedNodeAreGone) {
  // A graph of its own lets the test destroy the node while the windows live on. The probe writes
  // to the fixture's trace, which stays readable after the graph is gone.
  auto graph2 = std::make_unique<engine::graph::Graph>();
  auto node = std::make_unique<InteractableNarrativeNode>();
  node->interactions = {"Activate"};
  auto& added = static_cast<InteractableNarrativeNode&>(graph2->AddNode(std::move(node)));
  added.GetValueIn<std::string>("Key")->SetValue("Window");
  auto& probe = graph2->AddNode<SignalProbe>(&trace, "Activate");
  engine::graph::Graph::Connect(*added.GetFlowOut("Activate"), *probe.GetFlowIn("In"));
  added.OnGraphBegin();
  first.InvokeInteraction("Activate");
  world.Step();
  EXPECT_EQ(trace, Trace{"Activate@1"});
  graph2.reset();
  // A handler still registered on the window would now run against a freed node.
  first.InvokeInteraction("Activate");
  world.Step();
  EXPECT_EQ(trace.size(), 1u);
}

TEST_F(InteractableNodeTest, StateAndValueBindTheFirstInteractableAndFireItsConnectedEvents) {
  auto& dial = Interactable("Dial", {"Up", "Down"});
  auto& extension = dial.node().AddComponent<InteractableExtensionValue>();
  extension._increaseInteractionName = "Up";
  extension._decreaseInteractionName = "Down";
  extension._maxValue = 2;
  extension._step = 0.5f;
  dial.node().SetActive(true);

  auto& state = Add<InteractableStateNarrativeNode>();
  Set(state, "Key", std::string("Window"));
  Probe(state, "Activate");
  Probe(state, "OnToggle");
  auto& value = Add<InteractableValueNarrativeNode>();
  Set(value, "Key", std::string("Dial"));
  Probe(value, "Increase");
  Probe(value, "OnValueChange");
  state.OnGraphBegin();
  value.OnGraphBegin();

  // The state node binds to the first window only, so the second one changes neither its trace nor
  // its "State". No step is needed in this test: these nodes fire inside the invoking call.
  second.InvokeInteraction("Activate");
  EXPECT_TRUE(trace.empty());
  EXPECT_FALSE(Read<bool>(state, "State"));
  first.InvokeInteraction("Activate");
  first.InvokeInteraction("Deactivate");
  // Up and Down each move the value by one step of 0.5, in opposite directions, so it ends at 0.
  // "Decrease" has no probe, so Down adds only "OnValueChange".
  dial.InvokeInteraction("Up");
  dial.InvokeInteraction("Down");
  // The extensions raise their change within the interaction, before its onInteracted.
  EXPECT_EQ(trace, (Trace{"OnToggle@1", "Activate@1", "OnToggle@1", "OnValueChange@1", "Increase@1",
                          "OnValueChange@1"}));
  EXPECT_FALSE(Read<bool>(state, "State"));
  first.InvokeInteraction("Activate");
  EXPECT_TRUE(Read<bool>(state, "State"));
  EXPECT_EQ(Read<float>(value, "Value"), 0.0f);
  EXPECT_EQ(Read<float>(value, "MaxValue"), 2.0f);
  EXPECT_EQ(Read<float>(value, "Step"), 0.5f);

  struct Case {
    const char* key;
    const char* line;
  };
  // Two ways to stay unbound: no interactable has the name, or the one found lacks the value
  // extension. The windows do carry a state extension, so the lookup goes by type.
  const Case cases[] = {
      {"Ghost", "No Interactable with name Ghost found."},
      {"Window",
       "No Interactable Extension of type InteractableExtensionValue on Interactable Window found."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    world.log().Clear();
    trace.clear();
    auto& unbound = Add<InteractableValueNarrativeNode>();
    Set(unbound, "Key", std::string(c.key));
    ProbeAll(unbound);
    unbound.OnGraphBegin();
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(world.log().Contains(c.line));
    first.InvokeInteraction("Deactivate");
    EXPECT_EQ(Read<float>(unbound, "Value"), 0.0f);
    EXPECT_EQ(Read<float>(unbound, "MaxValue"), 0.0f);
  }
  // Covers the last pass only. In the first pass the state node above still hears the window
  // switch off and adds "OnToggle", which the next pass clears; by then the window is already off
  // and nothing toggles.
  EXPECT_TRUE(trace.empty());
}

TEST_F(InteractableNodeTest, TheSettersChangeEveryInteractableUnderAKeyReadOnceAtGraphStart) {
  // "Window" switches the whole interactable and "Window.Activate" a single interaction. The empty
  // entry, the three-part name and the unknown name change nothing. "Value" is left at its
  // default, which switches off.
  auto& set = Add<SetInteractableNarrativeNode>();
  Set(set, "Set Specific",
      std::vector<std::string>{"Window", "", "Window.Activate", "Window.Deactivate.Extra", "Ghost"});
  Probe(set, "Out");
  set.OnGraphBegin();
  Set(set, "Set Specific", std::vector<std::string>{"Window.Deactivate"});  // not seen any more
  // The signal enters with 2 hops and leaves with 3, since passing through a node adds one.
  Enter(set, 2);
  EXPECT_EQ(trace, Trace{"Out@3"});
  for (RegisteredInteractable* window : {&first, &second}) {
    EXPECT_FALSE(window->IsInteractable());
    EXPECT_FALSE(window->interactions()[0].Enabled);
    EXPECT_TRUE(window->interactions()[1].Enabled);
  }

  // "Set All" changes the global switch in the game manager. "Value" is changed between the two
  // entries and takes effect at the second, so it is read at each entry, unlike the list of keys.
  auto& all = Add<SetInteractableNarrativeNode>();
  Set(all, "Set All", true);
  all.OnGraphBegin();
  Enter(all);
  EXPECT_FALSE(GameManager::Instance()->globalIsInteractablesEnabled());
  Set(all, "Value", true);
  Enter(all);
  EXPECT_TRUE(GameManager::Instance()->globalIsInteractablesEnabled());

  // Only names with an interaction part count here: plain "Window" leaves "Activate", the entry at
  // index 0, as it was.
  auto& unskippable = Add<SetInteractionObligatoryNarrativeNode>();
  Set(unskippable, "Interactions To Set",
      std::vector<std::string>{"Window", "Window.Deactivate", "Ghost.Deactivate"});
  Set(unskippable, "Value", true);
  Probe(unskippable, "Out");
  unskippable.OnGraphBegin();
  trace.clear();
  Enter(unskippable);
  EXPECT_EQ(trace, Trace{"Out@1"});
  for (RegisteredInteractable* window : {&first, &second}) {
    EXPECT_FALSE(window->interactions()[0].unskipable);
    EXPECT_TRUE(window->interactions()[1].unskipable);
  }
}

TEST_F(InteractableNodeTest, InteractableControlRunsAKnownInteractionAndAlwaysGoesOn) {
  auto& control = Add<InteractableControlNode>();
  Probe(control, "Out");
  struct Case {
    const char* key;
    const char* interaction;
    Trace heard;
  };
  // The ports are set anew for each case without beginning the graph again, so the node reads them
  // on entry. An unknown interaction, an unknown name and an empty key all still leave through
  // "Out". In the last case the event is heard once, although two windows share the name.
  const Case cases[] = {
      {"Window", "Open", {}},
      {"Ghost", "Activate", {}},
      {"", "Activate", {}},
      {"Window", "Activate", {"Window.Activate"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "." + c.interaction);
    trace.clear();
    ride.heard.clear();
    Set(control, "Key", std::string(c.key));
    Set(control, "Interaction", std::string(c.interaction));
    Enter(control);
    world.Step();
    EXPECT_EQ(trace, Trace{"Out@1"});
    EXPECT_EQ(ride.heard, c.heard);
  }
}

TEST_F(InteractableNodeTest, RequireInteractionInVrGuidesToTheFirstEntryUnlessAnEventWasRemembered) {
  VR::OXR::enabled = true;
  auto& follower = world.CreateWith<VR_LookDirectionFollower>("Follower");
  follower.indicator = &world.CreateNode("Arrow", &follower.node()).AddComponent<VR_LookAtEventIndicator>();
  auto& mirror = Interactable("RearViewMirror", {"Look"});
  mirror.node().SetActive(true);

  auto& node = Add<RequireInteractionNarrativeNode>([](RequireInteractionNarrativeNode& n) {
    // The empty entry is passed over, so the mirror is the first event the player can be guided
    // to.
    n._events = {"", "RearViewMirror.Look", "Window.Activate"};
  });
  Probe(node, "RearViewMirror.Look");
  Probe(node, "Window.Activate");
  node.OnGraphBegin();
  Enter(node, 5);
  EXPECT_EQ(follower.Target(), &mirror.node());
  EXPECT_TRUE(follower.isLookAtEvent);
  follower.onPlayerLookAt.Invoke();  // the player looks: the mirror's interaction runs
  world.Step();
  EXPECT_EQ(trace, Trace{"RearViewMirror.Look@6"});

  // A timeout keeps the node listening: the look that comes later is remembered, and the
  // next entry leaves through it at once, without an arrow.
  follower.DeactivateIndicator();
  trace.clear();
  // "Timeout" names both a flow output, probed here, and the value input set on the next line; the
  // two are looked up by kind as well as by name.
  Probe(node, "Timeout");
  node.GetValueIn<float>("Timeout")->SetValue(1.0f);
  Enter(node);
  world.StepSeconds(1.5);
  EXPECT_EQ(trace, Trace{"Timeout@1"});
  follower.DeactivateIndicator();
  mirror.InvokeInteraction("Look");
  world.Step();
  // Entered with 1 hop, the node leaves with 2 in the same call, without a step. The target is
  // still null afterwards, so this entry raised no arrow.
  Enter(node, 1);
  EXPECT_EQ(trace, (Trace{"Timeout@1", "RearViewMirror.Look@2"}));
  EXPECT_EQ(follower.Target(), nullptr);
}

}  // namespace
}  // namespace Roadmoor::testing
