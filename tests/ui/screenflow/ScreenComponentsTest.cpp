/*
 * Runs the screen components as a scene file sets them up, then follows imposters that stand for a
 * screen in another scene. The fixture registers the component types, parses MENU, activates it
 * and looks components up by node name, so the tests judge the result mostly by which screens are
 * visible. The imposter tests build their nodes by hand instead, because they need to add and
 * remove whole scenes while one shared asset stays alive. Error counts are part of the
 * expectations: they show which calls report a problem and which stay silent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/data/Content.h"
#include "engine/data/SceneFile.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/UITypes.h"
#include "ui/UITypes.h"
#include "ui/screenflow/CanvasScreen.h"
#include "ui/screenflow/CanvasScreenGroup.h"
#include "ui/screenflow/CanvasScreenHistory.h"
#include "ui/screenflow/ImposterScreen.h"

namespace {

using namespace Cindervale::ScreenFlow;

// A menu as the editor sets it up: three screens, a group of two of them, a group breaking
// that one down (with a null entry), a history starting on two screens behind a null, and an
// imposter of the screen published under an asset.
constexpr const char* MENU = R"({"nodes": [
  {"id": 1, "name": "Canvas", "components": [{"type": "engine.Canvas"}]},
  {"id": 2, "name": "Title", "parent": 1, "components": [{"type": "Cindervale.ScreenFlow.CanvasScreen", "fields": {
    "_initialVisibility": "Auto", "exclusiveParentCanvas": null}}]},
  {"id": 3, "name": "Options", "parent": 1, "components": [{"type": "CanvasScreen", "fields": {
    "_crossSceneReference": {"asset": "Resources/UI/OptionsScreen.json"}}}]},
  {"id": 4, "name": "Credits", "parent": 1, "components": [{"type": "CanvasScreen"}]},
  {"id": 5, "name": "Pages", "components": [{"type": "Cindervale.ScreenFlow.CanvasScreenGroup", "fields": {
    "_screens": [{"ref": 3, "component": "CanvasScreen"}, {"ref": 4, "component": "CanvasScreen"}]}}]},
  {"id": 6, "name": "All", "components": [{"type": "CanvasScreenGroup", "fields": {
    "_breakdown": "ChildrenOnly",
    "_screens": [{"ref": 2, "component": "CanvasScreen"}, null],
    "_groups": [{"ref": 5, "component": "CanvasScreenGroup"}]}}]},
  {"id": 7, "name": "History", "components": [{"type": "Cindervale.ScreenFlow.CanvasScreenHistory", "fields": {
    "_startScreens": [null, {"ref": 2, "component": "CanvasScreen"}, {"ref": 3, "component": "CanvasScreen"}]}}]},
  {"id": 8, "name": "OptionsImposter", "components": [{"type": "Cindervale.ScreenFlow.ImposterScreen", "fields": {
    "_crossSceneScreen": {"asset": "Resources/UI/OptionsScreen.json"}}}]}
]})";

// Each test gets a new fixture and so a new world, but nothing is loaded until the test calls
// Load, which must come before Find or Visible.
class ScreenComponentsTest : public ::testing::Test {
 protected:
  // The scene names its components by type, such as "engine.Canvas", so the types are registered
  // before a test can parse it. The constructor runs once per test, so registering has to tolerate
  // being repeated in one process.
  ScreenComponentsTest() {
    engine::RegisterUITypes();
    Roadmoor::UI::RegisterUITypes();
  }

  // The named node must carry a T, since the component is dereferenced directly. An unknown name
  // throws, which the test framework reports as a failure of that test.
  template <class T>
  T& Find(const std::string& name) {
    // A root's own name is compared before its descendants are searched. Title, for example, is
    // found below the root Canvas, while Pages is itself a root.
    for (engine::Node* root : reader->roots())
      if (engine::Node* node = root->name() == name ? root : root->Find(name))
        return *node->GetComponent<T>();
    throw std::logic_error("no " + name);
  }

  // The ASSERT macros return from the function they stand in, which is why this is a void helper.
  // Parsing, stepping and activating have to happen in this order.
  void Load() {
    reader = std::make_unique<engine::SceneReader>(world.world().activeScene(), "Menu");
    ASSERT_TRUE(reader->Parse(MENU));
    // The largest possible argument lets the scene be built in one call, so Activate can follow at
    // once.
    reader->Step(SIZE_MAX);
    reader->Activate();
    ASSERT_EQ(reader->context().errorCount(), 0);
  }

  // Which of the three screens are visible, in order.
  std::string Visible() {
    std::string shown;
    // The fixed order makes the result comparable as text: with Title and Credits visible it is
    // "Title Credits", and with no screen visible it is empty.
    for (const char* name : {"Title", "Options", "Credits"})
      if (Find<CanvasScreen>(name).IsVisible()) shown += std::string(shown.empty() ? "" : " ") + name;
    return shown;
  }

  // The order of these members matters. The content is built from the world, and the reader,
  // declared last, is destroyed before the world it loads into. The reader is kept after loading
  // because Find walks its roots.
  engine::testing::HeadlessWorld world;
  engine::Content content{world.world(), ROADMOOR_TEST_DATA_DIR "/content"};
  std::unique_ptr<engine::SceneReader> reader;
};

// One scene is carried through a chain of calls, so each expected string depends on the one before
// it. The groups and the history share the same screens, and a change made through one is seen by
// the others.
TEST_F(ScreenComponentsTest, AMenuSceneSetsUpItsGroupsAndHistory) {
  Load();
  auto& pages = Find<CanvasScreenGroup>("Pages");
  auto& all = Find<CanvasScreenGroup>("All");
  auto& history = Find<CanvasScreenHistory>("History");
  EXPECT_EQ(Visible(), "Options Credits");  // the history's start hid Title behind Options
  // The start list has three entries, one of them null. The null is dropped when the history is
  // filled, unlike in the group, where it keeps its place.
  EXPECT_EQ(history.ScreenHistory.Screens.size(), 2u);
  EXPECT_EQ(all.ScreenGroup.Screens.size(), 3u);  // the null entry stays listed
  EXPECT_EQ(Find<ImposterScreen>("OptionsImposter").Screen(), &Find<CanvasScreen>("Options"));

  // Options is the other screen of Pages, so it is hidden. Title was hidden already and isn't in
  // Pages, so this call doesn't concern it.
  pages.ShowExclusive(&Find<CanvasScreen>("Credits"));
  EXPECT_EQ(Visible(), "Credits");
  all.HideAll();
  EXPECT_EQ(Visible(), "");
  all.ShowAll();  // broken down: each screen of Pages on its own
  EXPECT_EQ(Visible(), "Title Options Credits");
  // Broken down, Pages is none of All's screens: the others stay, Pages hides as a whole.
  all.HideGroupExclusive(&pages);
  EXPECT_EQ(Visible(), "Title");

  // Pushing shows both screens of Pages, since a group counts as one entry. Title stays visible
  // because it was shown through All and is not the history's top.
  history.Push(&pages);
  EXPECT_EQ(Visible(), "Title Options Credits");
  // Pop hides Pages, and with it Options and Credits, and then shows the entry below, which is
  // Options. Showing has to come last, as Options belongs to both.
  history.Pop();
  EXPECT_EQ(Visible(), "Title Options");
  history.PushScreen(nullptr);
  EXPECT_TRUE(world.log().Contains("SCREEN HISTORY: No screen given to push."));
  // Restore hides the history's entries, Title and Options, and then shows the top one again,
  // which leaves Options alone.
  history.Restore();
  EXPECT_EQ(Visible(), "Options");
  // The single error is the null push. The null entries in the scene file are accepted silently.
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1);
}

TEST_F(ScreenComponentsTest, ADestroyedGroupReadsAsAbsentWhereverItIsListed) {
  Load();
  auto& history = Find<CanvasScreenHistory>("History");
  auto& all = Find<CanvasScreenGroup>("All");
  history.Push(&Find<CanvasScreenGroup>("Pages"));
  // The Pages node holds only the group. Its screens are children of Canvas, so they survive and
  // keep the visibility that the push gave them.
  engine::Object::Destroy(&Find<CanvasScreenGroup>("Pages").node());
  world.Step();  // freed

  all.HideAll();  // walks Title only
  EXPECT_EQ(Visible(), "Options Credits");
  // The top entry is the freed group, so the history reads as not visible although Options and
  // Credits are both on screen.
  EXPECT_FALSE(history.ScreenHistory.IsVisible());
  history.Pop();  // the dead top goes; Options comes back
  EXPECT_EQ(history.ScreenHistory.TopScreen(), &Find<CanvasScreen>("Options"));
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0);
}

// An imposter in its own scene, standing for the asset's screen.
ImposterScreen& MakeImposter(engine::testing::HeadlessWorld& world, std::shared_ptr<CrossSceneScreen> asset) {
  // The asset field can't be set from outside ImposterScreen, so this local subclass opens it.
  // Callers get the base type back and don't see the difference.
  struct Exposed : ImposterScreen {
    void Set(std::shared_ptr<Cindervale::ScreenFlow::CrossSceneScreen> a) {
      _crossSceneScreen = std::move(a);
    }
  };
  // The imposter gets a scene of its own so that removing the target's scene leaves it alive.
  engine::Node& node = engine::Node::CreateIn(world.world().CreateScene("Hud"), "Imposter");
  node.SetActive(false);
  auto& imposter = node.AddComponent<Exposed>();
  imposter.Set(std::move(asset));
  node.SetActive(true);
  return imposter;
}

CanvasScreen& MakeTarget(engine::Scene& scene, const std::shared_ptr<CrossSceneScreen>& asset) {
  engine::Node& node = engine::Node::CreateIn(scene, "Options");
  // As with the imposter, the asset has to be in place before the node is activated, because the
  // screen registers itself on waking.
  node.SetActive(false);
  auto& screen = node.AddComponent<CanvasScreen>();
  screen._crossSceneReference = asset;
  node.SetActive(true);
  return screen;
}

// The imposter is created before its target exists, then gains it, loses it with its scene, and
// reports an error only when asked to act without one.
TEST(ImposterScreen, FollowsTheScreenPublishedUnderItsAssetAcrossScenes) {
  engine::testing::HeadlessWorld world;
  auto asset = std::make_shared<CrossSceneScreen>();
  asset->SetName("OptionsScreen");
  constexpr const char* MISSING =
      "IMPOSTER SCREEN: Cross-scene reference hasn't been registered yet: <i>'OptionsScreen'</i>";

  ImposterScreen& imposter = MakeImposter(world, asset);
  EXPECT_FALSE(imposter.HasScreen());
  EXPECT_FALSE(imposter.IsVisible());
  imposter.Show();
  imposter.FadeOut();
  // HasScreen and IsVisible are queries and log nothing, so the two messages come from Show and
  // FadeOut.
  EXPECT_EQ(world.log().Matching(MISSING).size(), 2u);

  engine::Scene& menu = world.world().CreateScene("Menu");
  CanvasScreen& target = MakeTarget(menu, asset);
  // The imposter woke first, so it can only know the target by being told when the asset's screen
  // registered.
  ASSERT_EQ(imposter.Screen(), &target);
  EXPECT_TRUE(imposter.IsRegistered());
  EXPECT_EQ(imposter.Transform(), &target.node());
  EXPECT_EQ(imposter.CrossSceneScreen(), asset.get());
  imposter.Hide();
  EXPECT_FALSE(target.IsVisible());
  imposter.FadeIn();  // the target has no fader: shown at once
  EXPECT_TRUE(imposter.IsVisible());
  EXPECT_FALSE(imposter.IsFading());

  // Removing the scene destroys the target, which ends its registration. The imposter must drop
  // its pointer then, or the Hide below would reach a destroyed screen.
  world.world().RemoveScene(menu);
  EXPECT_FALSE(imposter.HasScreen());
  imposter.Hide();
  EXPECT_EQ(world.log().Matching(MISSING).size(), 3u);

  // One made after the target registered picks it up at once; a destroyed one stops listening.
  engine::Scene& again = world.world().CreateScene("Menu");
  CanvasScreen& second = MakeTarget(again, asset);
  ImposterScreen& late = MakeImposter(world, asset);
  EXPECT_EQ(late.Screen(), &second);
  engine::Object::Destroy(&imposter);
  engine::Object::Destroy(&late);
  // The step frees both imposters before the asset changes hands twice more. A subscription left
  // behind would be called on a freed object here.
  world.Step();
  world.world().RemoveScene(again);
  MakeTarget(world.world().CreateScene("Menu"), asset);
  // The total is still three, so neither the late imposter nor the last registration reported
  // anything.
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 3);
}

// Waking without an asset logs the first error and Show the second. IsRegistered adds none, so the
// total is two.
TEST(ImposterScreen, WithoutAssetItSaysSoAndIgnoresCalls) {
  engine::testing::HeadlessWorld world;
  ImposterScreen& imposter = MakeImposter(world, nullptr);
  EXPECT_TRUE(world.log().Contains("IMPOSTER SCREEN: No cross-scene reference configured!"));
  imposter.Show();
  EXPECT_TRUE(
      world.log().Contains("IMPOSTER SCREEN: Cross-scene reference hasn't been registered yet: <i>''</i>"));
  EXPECT_FALSE(imposter.IsRegistered());
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 2);
}

}  // namespace
