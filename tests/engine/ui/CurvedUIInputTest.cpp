#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Node.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/CurvedUIInputModule.h"
#include "engine/ui/CurvedUISettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// A canvas with three 1 m squares on the ray's axis: one at 3 m, one at 2 m, and an inactive
// one at 1 m; a fourth off to the side.
TEST(CurvedUIInput, ObjectsUnderThePointerAreTheCrossedGraphicsNearestFirst) {
  testing::HeadlessWorld world;
  Node& canvasNode = world.CreateNode("Canvas");
  auto& canvas = canvasNode.AddComponent<CurvedUISettings>();
  auto element = [&](const char* name, const Vector3& at) -> Node& {
    Node& node = world.CreateNode(name, &canvasNode);
    node.AddComponent<RectTransform>().SetSizeDelta({1, 1});
    node.SetPosition(at);
    node.AddComponent<Image>();
    return node;
  };
  Node& far = element("Far", {0, 0, 3});
  Node& near = element("Near", {0, 0, 2});
  element("Hidden", {0, 0, 1}).SetActive(false);
  element("Aside", {3, 0, 2});

  std::vector<Node*> found;
  CurvedUIInputModule::CustomControllerRay = {{0.2f, 0.2f, 0}, {0, 0, 1}};
  CurvedUIInputModule::GetObjectsUnderPointer(canvas, found);
  EXPECT_EQ(found, (std::vector<Node*>{&near, &far}));

  CurvedUIInputModule::CustomControllerRay = {{0, 0, 5}, {0, 0, 1}};
  CurvedUIInputModule::GetObjectsUnderPointer(canvas, found);
  EXPECT_TRUE(found.empty()) << "behind the ray's origin";
  CurvedUIInputModule::CustomControllerRay = {};
}

}  // namespace
}  // namespace engine
