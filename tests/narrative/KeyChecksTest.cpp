/*
 * Checks the messages that a graph node reports for localization, player choice and interactable
 * keys. The fixture first installs the scene registries, registers a switched-off window for the
 * integrity check and adds a few terms. Each case then runs one check on a node of the graph
 * "Ride1" and compares the complete message list, so missing, extra and reordered messages all
 * fail. Two tests change the surroundings first, by removing the ride root or destroying the
 * window.
 */
#include <gtest/gtest.h>

#include <functional>

#include "NarrativeTestSupport.h"
#include "framework/updates/IPausable.h"
#include "interaction/RegisteredInteractable.h"
#include "interaction/SceneObjectRegistry.h"
#include "narrative/nodes/IntegrityCheckedNodeBase.h"
#include "engine/loc/LocalizationPackage.h"

namespace Roadmoor::testing {
namespace {

using engine::loc::LocalizationPackage;
using Messages = std::vector<std::string>;

class KeyChecked : public IntegrityCheckedNodeBase {
 public:
  using IntegrityCheckedNodeBase::CheckInteractableKeyArray;
  using IntegrityCheckedNodeBase::CheckInteractableKeyList;
  using IntegrityCheckedNodeBase::CheckInteractableKeyString;
  using IntegrityCheckedNodeBase::CheckLocalizationKey;
  using IntegrityCheckedNodeBase::CheckPlayerChoiceKey;

  // What one operation reported after a fresh check, without the line's prefix.
  Messages Run(const std::function<void(KeyChecked&)>& op) {
    Messages messages;
    // This must come before the operation, because it gives the node the ride name that its
    // messages start with. The local list only serves this call and is emptied before the results
    // are collected.
    CheckIntegrity("Ride1", messages);  // no ports: the default check reports nothing
    op(*this);
    messages.clear();
    const std::string prefix =
        "<b><color=red>[IntegrityCheck]</color></b> Ride1.ID(" + std::to_string(ID()) + "): ";
    // A line with another prefix is kept whole, so it shows up in the comparison instead of being
    // cut at the wrong place.
    for (const auto& line : _errorMessages)
      messages.push_back(line.starts_with(prefix) ? line.substr(prefix.size()) : line);
    return messages;
  }

 protected:
  void DeclarePorts() override {}
};

// The check registers objects only into the integrity-check registry; no pause manager.
struct NoPauseManager : engine::Component {
  enum class PauseMode { All };
  void RegisterPausable(IPausable*, PauseMode) {}
  void UnregisterPausable(IPausable*, PauseMode) {}
};

// A ride with the registries installed, a window that never registered live (its node is
// off and it registers on enable) with "Open" and "Close", and a few terms.
class KeyChecks : public ::testing::Test {
 protected:
  KeyChecks() {
    auto& root = ride.world.CreateNode("GameManager");
    // Each call adds a component of its own, so the two registrations don't share one object.
    SceneObjectRegistry::Init<NoPauseManager>(nullptr, &root.AddComponent<AssetRegistrationAccess>(),
                                              &root.AddComponent<AssetRegistrationAccess>());
    window = &ride.world.CreateNode("Window");
    // The node is switched off before the component is added, so that the component is not enabled
    // while its fields are still being set.
    window->SetActive(false);
    auto& interactable = window->AddComponent<RegisteredInteractable>();
    interactable.registrationLifetime = RegisterScope::ENABLE_DISABLE;
    interactable._interactions = {{"Open"}, {"Close"}};
    // Runs after the interactions are filled in, since the keys are later checked against what is
    // registered here. It reaches the window although its node is off.
    SceneObjectRegistry::IntegrityCheckRegistration();

    LocalizationPackage::SetLanguages({{"English", "en"}});
    // The gaps matter to the cases: there is no "Choice_3", no plain "Choice" and no numbered form
    // of "Single".
    for (const char* key : {"Ride1.Hello", "Choice_1", "Choice_2", "Single"})
      LocalizationPackage::AddTerm(key, {key});
  }
  // The package is used through static calls, so its languages would otherwise outlast the fixture
  // and reach later tests.
  ~KeyChecks() override { LocalizationPackage::SetLanguages({}); }

  Messages Run(const std::function<void(KeyChecked&)>& op) { return node.Run(op); }

  TestRide ride;
  engine::graph::Graph graph{"Ride1"};
  // Refers to a node owned by the graph, so the graph has to be declared before it.
  KeyChecked& node = graph.AddNode<KeyChecked>();
  engine::Node* window = nullptr;
};

TEST_F(KeyChecks, LocalizationAndPlayerChoiceKeysNeedTheirTerms) {
  const std::string overflow =
      "Answer count is lower than number of existing answer keys. Some Answers might be displayed but not "
      "connected to any outputs.";
  struct Case {
    const char* what;
    std::function<void(KeyChecked&)> op;
    Messages messages;
  };
  // Answers are numbered from 1. "Choice" with count 2 finds "Choice_1" and "Choice_2"; count 3
  // also needs "Choice_3", while count 1 leaves "Choice_2" without an output and gives the
  // overflow message. The plain key is accepted only for count 1, so "Single" with count 2 reports
  // both numbered terms.
  const std::vector<Case> cases = {
      {"empty key", [](KeyChecked& n) { n.CheckLocalizationKey(""); }, {"Localization key is empty!"}},
      {"term", [](KeyChecked& n) { n.CheckLocalizationKey("Ride1.Hello"); }, {}},
      {"keys are case-sensitive",
       [](KeyChecked& n) { n.CheckLocalizationKey("ride1.hello"); },
       {"Invalid key 'ride1.hello'"}},
      {"one term per answer", [](KeyChecked& n) { n.CheckPlayerChoiceKey("Choice", 2); }, {}},
      {"an answer short",
       [](KeyChecked& n) { n.CheckPlayerChoiceKey("Choice", 3); },
       {"Invalid PlayerChoiceKey(3): 'Choice' ('Choice_3')!"}},
      {"an answer without output", [](KeyChecked& n) { n.CheckPlayerChoiceKey("Choice", 1); }, {overflow}},
      {"a single answer is the key itself", [](KeyChecked& n) { n.CheckPlayerChoiceKey("Single", 1); }, {}},
      {"a single answer missing",
       [](KeyChecked& n) { n.CheckPlayerChoiceKey("Missing", 1); },
       {"Invalid PlayerChoiceKey(1): 'Missing'!"}},
      {"the key alone does not serve two answers",
       [](KeyChecked& n) { n.CheckPlayerChoiceKey("Single", 2); },
       {"Invalid PlayerChoiceKey(1): 'Single' ('Single_1')!",
        "Invalid PlayerChoiceKey(2): 'Single' ('Single_2')!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Run(c.op), c.messages);
  }
}

TEST_F(KeyChecks, InteractableKeysAreCheckedAgainstTheIntegrityRegistry) {
  // Seven keys give five messages. "Window.Open" passes, and so does "Window", because an
  // interactable may be named without an interaction. The empty entry is reported as element 1,
  // counted from zero, and "Window.open" fails on its case alone.
  const std::vector<std::string> list = {"Window.Open", "",       "Window.open", "Door.Open",
                                         "a.b.c",       "Window", "Window."};
  EXPECT_EQ(
      Run([&](KeyChecked& n) { n.CheckInteractableKeyList(list); }),
      (Messages{"No key for element 1. Please dont leave entries empty.",
                "Interaction Window.open of interactable is not valid.", "Interactable Door is not valid.",
                "Key 'a.b.c' has no valid format. Enter key in format [Interactable].[Interaction]!",
                "Key 'Window.' has no valid format. Enter key in format [Interactable].[Interaction]!"}));
  // The array form counts elements from zero too.
  const std::string array[] = {"Window.Close", ""};
  EXPECT_EQ(Run([&](KeyChecked& n) { n.CheckInteractableKeyArray(array); }),
            (Messages{"No key for element 1. Please dont leave entries empty."}));
}

TEST_F(KeyChecks, WithoutARideRootOnlyTheFormatIsChecked) {
  // Without the root "Door.Open" passes, although no such interactable is registered; ".Open"
  // fails on its format alone.
  RideRoot::Uninstall();
  EXPECT_EQ(Run([](KeyChecked& n) {
              n.CheckInteractableKeyString("Door.Open");
              n.CheckInteractableKeyString(".Open");
            }),
            (Messages{"Key '.Open' has no valid format. Enter key in format [Interactable].[Interaction]!"}));
}

TEST_F(KeyChecks, AnInteractableDestroyedSinceRegistrationIsNotValid) {
  // The registration from the fixture is not repeated, so the registry still dates from before the
  // window went. The step gives the world a frame to finish the destruction.
  engine::Object::Destroy(window);
  ride.world.Step();
  EXPECT_EQ(Run([](KeyChecked& n) { n.CheckInteractableKeyString("Window.Open"); }),
            (Messages{"Interactable Window is not valid."}));
}

}  // namespace
}  // namespace Roadmoor::testing
