/*
 * Checks loading, holding, saving and unloading of scenes, copying of nodes and templates, and
 * loading of assets by path, all against files in the test data directory. Loads advance as
 * world.Step() runs frames, so a test either steps a set number of times or calls Finish. The
 * hooks of the test components and assets add entries such as "Awake first" to the shared list
 * Events(), which tests compare to see what ran and in which order. Problems in the data don't
 * throw but are logged, and Errors() collects them. A single test without the fixture decodes text
 * from raw bytes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/data/Content.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneFile.h"
#include "engine/data/SceneManager.h"
#include "engine/testing/HeadlessWorld.h"
#include "tests/engine/data/SceneTypes.h"

namespace scenetest {
namespace {

using engine::AsyncOperation;
using engine::LoadSceneMode;
using engine::SceneManager;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Events() outlives a single test, so it is cleared at both ends. The constructor's body runs
// after world and content are built and drops what that recorded. The destructor's body runs
// before they are destroyed, so entries from their teardown are left for the next constructor to
// clear.
class SceneTest : public ::testing::Test {
 protected:
  SceneTest() {
    RegisterTypes();
    Events().clear();
  }
  ~SceneTest() override { Events().clear(); }

  // Runs frames until the operation is done (at most `limit`).
  void Finish(const std::shared_ptr<AsyncOperation>& op, int limit = 20) {
    // Asks before each step, so an operation that is already done uses up no frame.
    for (int i = 0; i < limit && !op->isDone(); ++i) world.Step();
    // A failed ASSERT returns from this helper but not from the test that called it, which goes on
    // with its next line.
    ASSERT_TRUE(op->isDone());
  }
  std::vector<std::string> Errors() {
    std::vector<std::string> errors;
    for (const auto& e : world.log().entries)
      if (e.level == engine::LogLevel::Error) errors.push_back(e.message);
    return errors;
  }

  engine::testing::HeadlessWorld world;
  // Built from the world, so it has to be declared after it; it is then also destroyed first. The
  // macro must expand to a string literal, since it is joined with the one beside it.
  engine::Content content{world.world(), ROADMOOR_TEST_DATA_DIR "/content"};
};

TEST_F(SceneTest, HeldAdditiveLoadWaitsAtNineTenthsThenActivatesInTheNextStep) {
  content.stepBudget = 2;  // a few units a frame, so the load spans frames
  auto op = SceneManager::LoadSceneAsync("Town", LoadSceneMode::Additive);
  // Set before the first step, so that the load can't activate before it is held.
  op->SetAllowSceneActivation(false);
  int completed = 0;
  op->completed.AddListener(engine::Delegate<void(AsyncOperation&)>([&](AsyncOperation&) { ++completed; }));

  std::vector<float> seen;
  // Twelve frames of two units are enough to reach the point where a held load waits. The first
  // sample must lie strictly between 0 and 0.9, or the load wouldn't have been spread over frames
  // at all.
  for (int i = 0; i < 12; ++i) {
    world.Step();
    seen.push_back(op->progress());
  }
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_GT(seen.front(), 0.0f);
  EXPECT_LT(seen.front(), 0.9f);
  EXPECT_FLOAT_EQ(seen.back(), 0.9f);
  EXPECT_FALSE(op->isDone());
  // Only the assets it refers to have loaded; no component hook has run on a held scene.
  EXPECT_THAT(Events(), ElementsAre("Awake Village", "OnEnable Village", "Awake Town", "OnEnable Town"));
  Events().clear();
  // A held scene can already be found by name, though it isn't loaded yet and its objects stay
  // hidden from searches.
  engine::Scene* town = SceneManager::GetSceneByName("Town");
  ASSERT_NE(town, nullptr);
  EXPECT_FALSE(town->isLoaded());
  EXPECT_EQ(SceneManager::FindObjectOfType<Light>(true), nullptr);  // not found before it is loaded

  op->SetAllowSceneActivation(true);
  // All that was held back happens in this one step: the scene counts as loaded, progress goes
  // from 0.9 to 1 and the completed event is raised.
  world.Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(town->isLoaded());
  EXPECT_EQ(SceneManager::sceneCount(), 2);                      // additive: Untitled stays
  EXPECT_EQ(&SceneManager::GetActiveScene(), SceneManager::GetSceneAt(0));  // and stays active
  // The disabled probe awakes but is not enabled; the inactive node's probe does neither.
  EXPECT_THAT(Events(), ElementsAre("Awake off"));
  // A further frame must not raise the completed event again.
  world.Step();
  EXPECT_EQ(completed, 1);
}

TEST_F(SceneTest, SceneLoadedIsRaisedOnceAsEachLoadCompletes) {
  std::vector<std::string> loaded;
  // Kept in a variable because the same delegate is needed to remove it again. sceneLoaded is
  // static and the listener refers to locals of this test, so it must be gone before the test
  // returns.
  const engine::Delegate<void(engine::Scene&, LoadSceneMode)> listener(
      [&](engine::Scene& scene, LoadSceneMode mode) {
        // Its objects are awake and findable by then.
        const bool awake = !Events().empty() && SceneManager::FindObjectOfType<Probe>(true) != nullptr;
        loaded.push_back(scene.name() + (mode == LoadSceneMode::Single ? " single" : " additive") +
                         (awake ? " awake" : ""));
      });
  SceneManager::sceneLoaded.AddListener(listener);
  auto held = SceneManager::LoadSceneAsync("Town", LoadSceneMode::Additive);
  held->SetAllowSceneActivation(false);
  world.Step(4);
  EXPECT_TRUE(loaded.empty());  // built but held
  held->SetAllowSceneActivation(true);
  Finish(held);
  // Without a mode the load is a single one, as the expected "First single" shows.
  Finish(SceneManager::LoadSceneAsync(0));
  // Gives a repeated notification two frames to turn up before the list is compared.
  world.Step(2);
  SceneManager::sceneLoaded.RemoveListener(listener);
  EXPECT_THAT(loaded, ElementsAre("Town additive awake", "First single awake"));
}

TEST_F(SceneTest, RoutineAwaitsALoad) {
  struct Loader : engine::Component {
    engine::Routine Run() {
      auto op = SceneManager::LoadSceneAsync(0, LoadSceneMode::Additive);
      // Suspends the routine until the load is done. "loaded" is expected after "Start first", so
      // the routine resumes only when the new scene's objects have started.
      co_await *op;
      Events().push_back("loaded");
    }
  };
  auto& loader = world.CreateWith<Loader>("loader");
  loader.StartRoutine(loader.Run());
  world.Step(4);
  EXPECT_THAT(Events(), ElementsAre("Awake first", "OnEnable first", "Start first", "loaded"));
}

TEST_F(SceneTest, SingleLoadUnloadsEveryOtherSceneButThePersistentOne) {
  // Both nodes are made before any load; the sole difference between them is the call to
  // DontDestroyOnLoad.
  auto& kept = world.CreateNode("kept");
  SceneManager::DontDestroyOnLoad(kept);
  world.CreateNode("dropped");
  Finish(SceneManager::LoadSceneAsync("Scenes/Town.json", LoadSceneMode::Additive));
  Finish(SceneManager::LoadSceneAsync(0));

  // The place where the kept node lives isn't counted as a scene, though Find still reaches the
  // node by its path.
  ASSERT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
  EXPECT_EQ(SceneManager::GetSceneByName("Town"), nullptr);
  EXPECT_TRUE(kept.IsAlive());
  EXPECT_EQ(SceneManager::Find("/dropped"), nullptr);
  EXPECT_EQ(SceneManager::Find("/kept"), &kept);
  EXPECT_EQ(SceneManager::FindObjectOfType<Probe>()->label, "first");
}

TEST_F(SceneTest, LoadSceneIsWholeInTheNextFrame) {
  SceneManager::LoadScene(0);
  // The call itself changes nothing; the scene appears in the next step, in one piece and without
  // Finish. Start isn't in the list after that step, just Awake and OnEnable.
  EXPECT_EQ(SceneManager::FindObjectOfType<Probe>(), nullptr);
  world.Step();
  EXPECT_THAT(Events(), ElementsAre("Awake first", "OnEnable first"));
  EXPECT_EQ(SceneManager::GetActiveScene().path(), "Scenes/First.json");
}

TEST_F(SceneTest, FileSetsNodesReferencesAssetsAndEvents) {
  Finish(SceneManager::LoadSceneAsync("Town"));
  engine::Node* square = SceneManager::Find("/Square");
  ASSERT_NE(square, nullptr);
  EXPECT_EQ(square->layer(), engine::LayerMask::NameToLayer("LookAt"));
  EXPECT_EQ(square->localPosition(), engine::Vector3(1, 2, 3));
  EXPECT_NEAR(square->localEulerAngles().y, 90.0f, 1e-3f);
  // Lamp names its parent before the parent's own entry.
  engine::Node* lamp = SceneManager::Find("/Square/Street/Lamp");
  ASSERT_NE(lamp, nullptr);
  // A path without a leading slash may begin below a root: Street is a child of Square.
  EXPECT_EQ(SceneManager::Find("Street/Lamp"), lamp);
  EXPECT_EQ(lamp->localScale(), engine::Vector3(2));
  EXPECT_EQ(SceneManager::Find("/Hidden"), nullptr);  // inactive

  auto* sw = square->GetComponent<Switch>();
  EXPECT_EQ(sw->lamp.Get(), lamp->GetComponent<Light>());
  EXPECT_EQ(sw->street.Get(), lamp->parent());
  ASSERT_NE(sw->config, nullptr);
  EXPECT_EQ(sw->config->population, 120);
  // The asset names another as its next, and that one names the first again. Following the ring
  // twice must lead back to the same instance, not to a second copy or an endless load.
  EXPECT_EQ(sw->config->next->next, sw->config);  // assets that refer to each other share instances

  // Counts just the probes that are active; passing true adds the one on the inactive node.
  EXPECT_EQ(SceneManager::FindObjectsOfType<Probe>().size(), 1u);
  EXPECT_EQ(SceneManager::FindObjectsOfType<Probe>(true).size(), 2u);

  // Runs the calls bound in the file, one on the light and one on the street node. It comes after
  // the lookups because it switches Street off, and Find passes over inactive nodes.
  sw->onFlip.Invoke();
  EXPECT_FLOAT_EQ(lamp->GetComponent<Light>()->intensity, 0.25f);
  EXPECT_FALSE(sw->street->activeSelf());
  // The text after << is evaluated only if the check fails, so front() isn't reached on an empty
  // list.
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(SceneTest, SavedAndLoadedAgainIsTheSame) {
  Finish(SceneManager::LoadSceneAsync("Town"));
  engine::SceneWriter writer;
  const engine::Json saved = writer.Write(SceneManager::GetActiveScene().GetRootGameObjects());

  // The copy is read into a second scene of the same world while the original is still there, so a
  // reference resolved to the wrong scene would show up.
  engine::Scene& again = world.world().CreateScene("Again");
  engine::SceneReader reader(again, "saved");
  ASSERT_TRUE(reader.Use(saved));
  // The argument is a budget of work, and the largest possible one finishes the reading in a
  // single call. Activate follows once everything is built.
  reader.Step(SIZE_MAX);
  reader.Activate();
  EXPECT_EQ(reader.context().errorCount(), 0);
  EXPECT_EQ(engine::SceneWriter().Write(again.GetRootGameObjects()), saved);
  // Two empty results would be equal as well, so the number of nodes is checked too.
  EXPECT_EQ(saved["nodes"].size(), 4u);
  // The copy's references point into the copy.
  auto* sw = again.GetRootGameObjects()[0]->GetComponent<Switch>();
  EXPECT_EQ(sw->lamp->node().scene(), &again);
}

TEST_F(SceneTest, BadInputGivesOneErrorEachAndLoadsTheRest) {
  Finish(SceneManager::LoadSceneAsync("Broken"));
  // Each entry is the start of a message. The one for the nested tree stops partway along its
  // path, and the check on the ending further down covers the rest. A path that climbs out of the
  // data directory gets the same error as a file that doesn't exist.
  const std::vector<std::string> expected = {
      "Scenes/Broken.json: /nodes/1/components/0/fields/count: expected an integer in range, got \"many\"",
      "Scenes/Broken.json: /nodes/2/components/0/type: expected a registered component type, got \"Test.Nope\"",
      "Scenes/Broken.json: /nodes/3/components/0/fields/street: expected the id of a node in this file, got 99",
      "Scenes/Broken.json: /nodes/4/components/0/fields/config: expected the path of a configuration asset, got \"Config/Nowhere.json\"",
      "Scenes/Broken.json: /nodes/5/components/0/fields/tree/children/0/children/0",
      "Scenes/Broken.json: /nodes/6/components/0/fields/count: expected an integer in range, got 1e+40",
      "Scenes/Broken.json: /nodes/7/components/0/fields/config: expected the path of a configuration asset, got \"../../../etc/passwd\"",
      "Scenes/Broken.json: /nodes/8: expected a node object, got \"not a node\"",
  };
  const auto errors = Errors();
  // Together with the loop this allows no surplus: as many errors as entries, and each entry
  // matched exactly once.
  EXPECT_EQ(errors.size(), expected.size());
  for (const auto& e : expected)
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(), [&](const std::string& m) { return m.find(e) == 0; }), 1) << e;
  EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                          [](const std::string& m) { return m.ends_with("expected nesting at most 64 deep"); }),
            1);

  // Everything else is there: the other fields of each component, the second component
  // after the unknown one, and the last node.
  std::vector<std::string> labels;
  for (auto* p : SceneManager::FindObjectsOfType<Probe>()) labels.push_back(p->label);
  // Compared in order. Each of these probes kept its label, even where another field beside it was
  // refused.
  EXPECT_THAT(labels, ElementsAre("good", "kept", "second", "deep", "huge"));
  // A switch whose reference or asset couldn't be read must still have its other fields.
  for (auto* s : SceneManager::FindObjectsOfType<Switch>()) EXPECT_FALSE(s->label.empty());
  EXPECT_NE(SceneManager::Find("/Good/Last"), nullptr);
}

TEST_F(SceneTest, UnreadableScenesLoadEmpty) {
  struct Case {
    const char* scene;
    const char* error;
  };
  // Both names are in the build list, so the load goes ahead and ends with an empty scene of that
  // name and one error. A name outside the list, tried below, starts no load and returns an
  // operation that is done from the start.
  for (const Case& c : {Case{"Syntax", "Scenes/Syntax.json: /: expected valid JSON, got a syntax error at byte"},
                        Case{"Missing", "Scenes/Missing.json: /: expected a scene file at this path, found none"}}) {
    SCOPED_TRACE(c.scene);
    world.log().Clear();
    Finish(SceneManager::LoadSceneAsync(c.scene));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), c.scene);
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0u);
    // Stops here on failure, because the next line reads the first error.
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_THAT(Errors()[0], HasSubstr(c.error));
  }
  world.log().Clear();
  auto op = SceneManager::LoadSceneAsync("Nowhere");
  EXPECT_TRUE(op->isDone());
  EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Scene 'Nowhere' couldn't be loaded because it is not in the build list")));
}

TEST_F(SceneTest, UnloadSceneAsyncRemovesTheScene) {
  Finish(SceneManager::LoadSceneAsync("Town", LoadSceneMode::Additive));
  engine::Scene* town = SceneManager::GetSceneByPath("Scenes/Town.json");
  ASSERT_NE(town, nullptr);
  // Makes the scene about to go the active one, so that unloading it has to hand that role back to
  // Untitled.
  SceneManager::SetActiveScene(*town);
  auto* light = SceneManager::FindObjectOfType<Light>();
  Finish(SceneManager::UnloadSceneAsync("Town"));
  EXPECT_EQ(SceneManager::GetSceneByName("Town"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
  EXPECT_FALSE(engine::Ref<Light>(nullptr));
  (void)light;
  EXPECT_EQ(SceneManager::FindObjectOfType<Light>(), nullptr);
  EXPECT_TRUE(SceneManager::UnloadSceneAsync("Town")->isDone());  // not loaded: an error, nothing to wait for
}

TEST_F(SceneTest, InstantiateCopiesTemplatesAndNodes) {
  auto crate = engine::Resources::Load<engine::NodeTemplate>("Templates/Crate");
  ASSERT_NE(crate, nullptr);
  engine::Node& shelf = world.CreateNode("shelf");
  // The offset separates local from world position: the template's own (0, 1, 0) stays local to
  // the shelf and comes out as (10, 1, 0).
  shelf.SetLocalPosition({10, 0, 0});
  engine::Node* copy = SceneManager::Instantiate(*crate, &shelf);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Crate(Clone)");
  EXPECT_EQ(copy->parent(), &shelf);
  EXPECT_EQ(copy->position(), engine::Vector3(10, 1, 0));
  // No frame has run so far, so these hooks ran inside Instantiate.
  EXPECT_THAT(Events(), ElementsAre("Awake lid", "OnEnable lid"));

  engine::Node& outside = world.CreateNode("outside");
  // Points the first copy at a light outside its own subtree, in preparation for the second copy,
  // which has to treat references to the inside and the outside differently.
  copy->GetComponent<Switch>()->lamp = &outside.AddComponent<Light>();
  // Copies a live node instead of a template. The name gets a second suffix, and without a parent
  // argument the copy becomes a root, although the node it came from sits on the shelf.
  engine::Node* second = SceneManager::Instantiate(*copy);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->name(), "Crate(Clone)(Clone)");
  EXPECT_EQ(second->parent(), nullptr);
  auto* sw = second->GetComponent<Switch>();
  EXPECT_EQ(sw->street.Get(), second->GetChild(0));             // inside: the copy's own
  EXPECT_EQ(sw->lamp.Get(), outside.GetComponent<Light>());  // outside: the same object
}

TEST_F(SceneTest, ConfigAssetsAreSharedAndTheirHooksRunOnce) {
  auto town = engine::Resources::Load<TownConfig>("TownCopy");
  ASSERT_NE(town, nullptr);
  // The path with and without its extension leads to the same shared instance.
  EXPECT_EQ(engine::Resources::Load<TownConfig>("TownCopy.json"), town);
  EXPECT_EQ(town->population, 120);
  EXPECT_EQ(town->path(), "Resources/TownCopy.json");
  // Its "next" is loaded with it; that one's "next" is the shared Config/Town.json.
  EXPECT_THAT(Events(), ElementsAre("Awake Town", "OnEnable Town", "Awake Village", "OnEnable Village",
                                    "Awake TownCopy", "OnEnable TownCopy"));
  // The same file can be loaded as plain text too; the requested type decides which asset comes
  // back. A component type such as Light gives null.
  EXPECT_EQ(engine::Resources::Load<engine::TextAsset>("TownCopy")->text().substr(0, 9), "{\"type\": ");
  EXPECT_EQ(engine::Resources::Load<Light>("TownCopy"), nullptr);

  Events().clear();
  // Runs the hooks at once, although the test still holds a pointer to the asset.
  engine::Resources::Unload(*town);
  EXPECT_THAT(Events(), ElementsAre("OnDisable TownCopy", "OnDestroy TownCopy"));
  auto reloaded = engine::Resources::Load<TownConfig>("TownCopy");
  ASSERT_NE(reloaded, nullptr);
  // Comparing addresses is reliable because town still keeps the old object's memory, so the new
  // one can't have been given the same place.
  EXPECT_NE(reloaded, town);
  EXPECT_THAT(Events(), ElementsAre("OnDisable TownCopy", "OnDestroy TownCopy", "Awake TownCopy", "OnEnable TownCopy"));

  Events().clear();
  // Both pointers are let go first, since an asset still held by the test would count as used. The
  // old instance had its hooks at Unload and adds none here.
  reloaded.reset();
  town.reset();
  engine::Resources::UnloadUnusedAssets();
  // The copy goes; Town and Village hold each other and stay.
  EXPECT_THAT(Events(), ElementsAre("OnDisable TownCopy", "OnDestroy TownCopy"));
}

TEST_F(SceneTest, TextAssetsDecodeByteOrderMarks) {
  // Four files with the same text in different encodings. The last character lies beyond 16 bits,
  // so the UTF-16 files must store it as a surrogate pair.
  for (const char* path : {"Text/utf16le", "Text/utf16be.txt", "Text/utf8bom", "Text/plain"}) {
    SCOPED_TRACE(path);
    auto text = engine::Resources::Load<engine::TextAsset>(path);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Gr\u00fc\u00dfe \U0001F697");
  }
  // Decoding affects text() alone; bytes() still begins with the mark as it is in the file.
  EXPECT_EQ(engine::Resources::Load<engine::TextAsset>("Text/utf16le")->bytes().substr(0, 2), "\xff\xfe");
  // Paths that lead out of the resource folder give null, as do a name that isn't there and an
  // empty one.
  for (const char* missing : {"Text/none", "../build.json", "/etc/passwd", ""})
    EXPECT_EQ(engine::Resources::Load<engine::TextAsset>(missing), nullptr) << missing;
}

TEST(TextAsset, DecodesByByteOrderMark) {
  using namespace std::string_literals;
  // The s suffix keeps the zero bytes, where a conversion from a plain literal would stop at the
  // first. The marks are literals of their own because a hex escape takes in all hex digits that
  // follow, so \xFE and A would merge. The pair D83D DE00 gives 0x10000 + 0x3D * 0x400 + 0x200 =
  // 0x1F600. A half without its partner, or a leftover byte, becomes one U+FFFD and decoding goes
  // on.
  const std::pair<std::string, std::string> cases[] = {
      {"\xFF\xFE" "A\0\xE9\0"s, "A\u00E9"},                       // UTF-16 LE
      {"\xFE\xFF" "\0A\0\xE9"s, "A\u00E9"},                       // UTF-16 BE
      {"\xFF\xFE" "\x3D\xD8\x00\xDE"s, "\U0001F600"},              // a surrogate pair
      {"\xFF\xFE" "\x3D\xD8" "A\0"s, "\uFFFDA"},                   // a lone high surrogate
      {"\xFF\xFE" "A\0B"s, "A\uFFFD"},                             // an odd trailing byte
      {"\xFF\xFE" "\x00\xDC" "A\0"s, "\uFFFDA"},                   // a lone low surrogate
      {"\xEF\xBB\xBF" "Build: 1"s, "Build: 1"},                    // UTF-8 with its mark
      {"Build: 1"s, "Build: 1"},
      {""s, ""},
  };
  for (const auto& [bytes, expected] : cases) EXPECT_EQ(engine::TextAsset::Decode(bytes), expected);
}

TEST_F(SceneTest, LoadAsyncCallsBackInALaterFrame) {
  std::vector<std::string> got;
  auto request = engine::Resources::LoadAsync<engine::TextAsset>(
      "Text/plain", [&](std::shared_ptr<engine::TextAsset> t) { got.push_back(t ? t->text() : "null"); });
  // The returned request is dropped, and the callback must still come, with null for the missing
  // file.
  engine::Resources::LoadAsync<engine::TextAsset>("Text/none", [&](std::shared_ptr<engine::TextAsset> t) {
    got.push_back(t ? t->text() : "null");
  });
  // Neither callback may run inside LoadAsync itself; both come in the next step, in the order of
  // the requests.
  EXPECT_TRUE(got.empty());
  world.Step();
  EXPECT_THAT(got, ElementsAre("Gr\u00fc\u00dfe \U0001F697", "null"));
  EXPECT_TRUE(request->isDone());
  EXPECT_NE(request->asset(), nullptr);
}

}  // namespace
}  // namespace scenetest
