/*
 * Loads a small menu scene from JSON through the scene reader and checks that the components
 * arrive wired. Type registration comes first, then parsing, stepping and activation; only after
 * that are the nodes looked up by path. The checks then cover references between components, the
 * skin asset, the rectangle layout and the font size.
 */
#include <gtest/gtest.h>

#include "engine/data/SceneFile.h"
#include "engine/devtools/DevToolsTypes.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITypes.h"
#include "tests/ui/localization/LocalizationFixture.h"
#include "ui/layout/ScrollRectNaviHelper.h"
#include "ui/text/TextController.h"

namespace localization_testing {
namespace {

// The example of the content format's user-interface section.
constexpr const char* MENU = R"({"nodes": [
  {"id": 1, "name": "Canvas", "components": [{"type": "engine.Canvas"}]},
  {"id": 2, "name": "Version", "parent": 1, "components": [
    {"type": "engine.RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                               "anchoredPosition": [20, 20], "sizeDelta": [300, 40]}},
    {"type": "engine.Text", "fields": {"fontSize": 24}},
    {"type": "Roadmoor.TextController", "fields": {"enforceMaxFontSize": true}},
    {"type": "Roadmoor.DisplayApplicationVersion", "fields": {"text": {"ref": 2, "component": "engine.Text"}}}]},
  {"id": 3, "name": "List", "parent": 1, "components": [
    {"type": "engine.RectTransform", "fields": {"sizeDelta": [400, 300]}},
    {"type": "engine.ScrollRect", "fields": {"viewport": {"ref": 4, "component": "engine.RectTransform"},
                                            "content": {"ref": 5, "component": "engine.RectTransform"}}},
    {"type": "Roadmoor.ScrollRectNaviHelper", "fields": {
      "_scrollRect": {"ref": 3, "component": "engine.ScrollRect"},
      "_childContainer": {"ref": 5, "component": "engine.RectTransform"},
      "_updatePositionFromNavigation": true,
      "_runtimeHierarchySkin": {"asset": "Resources/UI/HierarchySkin.json"}}}]},
  {"id": 4, "name": "Viewport", "parent": 3, "components": [
    {"type": "engine.RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}]},
  {"id": 5, "name": "Content", "parent": 4, "components": [
    {"type": "engine.RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1],
                                               "sizeDelta": [0, 600]}}]}
]})";

TEST_F(LocalizationTest, AMenuSceneOfTheCanvasSystemLoadsWithItsReferencesAndSkin) {
  // The scene names its components by string, so these types are registered before the reader
  // meets the names.
  engine::RegisterUITypes();
  engine::devtools::RegisterDevToolsTypes();
  engine::SceneReader reader(world.world().activeScene(), "Menu");
  ASSERT_TRUE(reader.Parse(MENU));
  // SIZE_MAX lets one call do all the reading, so nothing is left over when the scene is
  // activated.
  reader.Step(SIZE_MAX);
  reader.Activate();
  EXPECT_EQ(reader.context().errorCount(), 0);

  // Canvas is the one node without a parent, which makes it the first root.
  engine::Node* canvas = reader.roots().front();
  auto* helper = canvas->Find("List")->GetComponent<Roadmoor::ScrollRectNaviHelper>();
  // Stops the test here if either is null, because the next line reads through both.
  ASSERT_TRUE(helper && helper->_runtimeHierarchySkin);
  EXPECT_FLOAT_EQ(helper->_runtimeHierarchySkin->lineHeight, 24);
  EXPECT_TRUE(helper->enabled());
  // The Content node has no children in the scene.
  EXPECT_EQ(helper->ChildCount(), 0);
  // The viewport stretches over its 400 x 300 list, the content over the viewport's width.
  auto* content = canvas->Find("List/Viewport/Content")->GetComponent<engine::RectTransform>();
  // The anchors span the viewport's width, so x is 400 + 0. Both y anchors are 1, so the height is
  // the sizeDelta's 600 alone.
  EXPECT_EQ(content->rect().size(), engine::Vector2(400, 600));
  auto* version = canvas->Find("Version")->GetComponent<Roadmoor::TextController>();
  // The scene gives the controller no size; 24 is the fontSize of the Text on the same node.
  EXPECT_EQ(version->defaultSize, 24);
  EXPECT_TRUE(version->enforceMaxFontSize);
}

}  // namespace
}  // namespace localization_testing
