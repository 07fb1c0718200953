// A graphic raycaster's hits at a screen point, and clicks carried up a node's parents.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Vector2;

// A world with one raycaster, to whose node the tests attach graphics of a given place and size.
struct ClickScene {
  engine::Image& Graphic(const char* name, engine::Node* parent, Vector2 at, Vector2 size) {
    engine::Node& node = world.CreateNode(name, parent);
    auto& rect = node.AddComponent<engine::RectTransform>();
    rect.SetAnchoredPosition(at);
    rect.SetSizeDelta(size);
    return node.AddComponent<engine::Image>();
  }
  // Returns the names of the graphics hit, in the order the raycaster reports them, so that a test
  // can compare the order as well as the selection.
  std::vector<std::string> Hits(Vector2 at) {
    std::vector<engine::RaycastResult> results{{}, {}};  // stale entries are replaced
    raycaster.Raycast({at, at}, results);
    std::vector<std::string> names;
    for (const auto& hit : results) names.push_back(hit.gameObject->name());
    return names;
  }

  engine::testing::HeadlessWorld world;
  // Has to follow the world, in which its initialiser creates it.
  engine::GraphicRaycaster& raycaster = world.CreateWith<engine::GraphicRaycaster>("Canvas");
};

TEST(GraphicRaycasterTest, HitsTheActiveGraphicsHoldingThePointTopmostFirst) {
  ClickScene scene;
  engine::Node* canvas = &scene.raycaster.node();
  // A later sibling lies above an earlier one, and a child above its parent. Front covers 0 to 100
  // on both axes and Child only 40 to 60, so (50, 50) hits all three while (90, 90) misses Child.
  scene.Graphic("Back", canvas, {0, 0}, {400, 400});
  engine::Image& front = scene.Graphic("Front", canvas, {50, 50}, {100, 100});
  scene.Graphic("Child", &front.node(), {0, 0}, {20, 20});
  // Hidden and Off are added last and are as large as Back, so either would head the results if it
  // were not left out.
  engine::Image& hidden = scene.Graphic("Hidden", canvas, {0, 0}, {400, 400});
  hidden.node().SetActive(false);
  engine::Image& off = scene.Graphic("Off", canvas, {0, 0}, {400, 400});
  off.SetEnabled(false);
  scene.world.CreateWith<engine::Image>("Elsewhere");  // not under the raycaster

  EXPECT_EQ(scene.Hits({50, 50}), (std::vector<std::string>{"Child", "Front", "Back"}));
  EXPECT_EQ(scene.Hits({90, 90}), (std::vector<std::string>{"Front", "Back"}));
  EXPECT_EQ(scene.Hits({-150, 0}), std::vector<std::string>{"Back"});
  EXPECT_TRUE(scene.Hits({500, 0}).empty());
}

TEST(PointerClickTest, AClickReachesTheFirstParentWithAHandlerThatMayTakeIt) {
  ClickScene scene;
  engine::Node& row = scene.world.CreateNode("Row");
  auto& button = row.AddComponent<engine::Button>();
  int clicks = 0;
  button.onClick.AddListener(engine::Delegate<void()>::Keyed(&clicks, [&] { ++clicks; }));
  engine::Node& label = scene.world.CreateNode("Label", &row);
  engine::Node& outside = scene.world.CreateNode("Outside");

  // The result is the node that took the click, here the parent, not the label where it began.
  EXPECT_EQ(engine::ExecuteClickHierarchy(label, {}), &row);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(engine::FindClickHandlerInParents(label), &button);
  EXPECT_EQ(engine::ExecuteClickHierarchy(outside, {}), nullptr);
  EXPECT_EQ(engine::FindClickHandlerInParents(outside), nullptr);

  button.SetInteractable(false);
  engine::ExecuteClickHierarchy(label, {});
  EXPECT_EQ(clicks, 1) << "a button that may not be pressed takes the click and does nothing";
  button.SetEnabled(false);
  EXPECT_EQ(engine::ExecuteClickHierarchy(label, {}), nullptr) << "a disabled handler is passed over";
  // The search for a handler, unlike the click itself, still finds a disabled button.
  EXPECT_EQ(engine::FindClickHandlerInParents(label), &button);
}

}  // namespace
