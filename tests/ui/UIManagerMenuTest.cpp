/*
 * Puts two recording menus on the UIManager's stack and compares hook calls, node activity and
 * stack size. Passing true to PushMenu changes the stack inside the call, while false leaves the
 * change to the next world step. Both menus write to one shared list, so the order of entries
 * shows which menu got its hook first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/testing/HeadlessWorld.h"
#include "ui/MenuOverlayBase.h"
#include "ui/UIManager.h"

namespace {

using Roadmoor::UI::MenuOverlayBase;
using Roadmoor::UI::UIManager;

// Records its hooks as "<name>.<hook>".
class RecordingMenu : public MenuOverlayBase {
 public:
  std::vector<std::string>* calls = nullptr;
  void OnPush() override { calls->push_back(node().name() + ".OnPush"); }
  void OnPop() override { calls->push_back(node().name() + ".OnPop"); }
  void OnUpdate() override { calls->push_back(node().name() + ".OnUpdate"); }
};

class MenuStackTest : public ::testing::Test {
 protected:
  RecordingMenu& Menu(std::string name) {
    engine::Node& node = world.CreateNode(std::move(name));
    node.SetActive(false);
    auto& menu = node.AddComponent<RecordingMenu>();
    menu.calls = &calls;
    menu.Init(ui);
    return menu;
  }

  engine::testing::HeadlessWorld world;
  // Declared after the world, because members are built in order and this one is created inside
  // it.
  UIManager& ui = world.CreateWith<UIManager>("UI");
  std::vector<std::string> calls;
  engine::CaptureSink log;
};

TEST_F(MenuStackTest, PushesAndPopsLandAfterTheFramesUpdatesOneEachAFrame) {
  auto& inventory = Menu("Inventory");
  auto& lookAt = Menu("LookAt");
  ui.PushMenu(&inventory, false);
  EXPECT_EQ(ui.TopMenu(), nullptr) << "deferred";
  ui.PushMenu(&lookAt, false);
  EXPECT_TRUE(log.Contains("[UIManager] Can't push more than one menu per frame!"));
  world.Step();
  EXPECT_EQ(ui.TopMenu(), &inventory);
  EXPECT_TRUE(inventory.node().activeSelf());
  // LookAt has no entry: the refused second push is dropped, not queued for a later frame.
  EXPECT_EQ(calls, (std::vector<std::string>{"Inventory.OnPush", "Inventory.OnUpdate"}));

  calls.clear();
  ui.PushMenu(&lookAt, true);
  EXPECT_EQ(ui.TopMenu(), &lookAt) << "at once";
  lookAt.PopMenu();
  EXPECT_EQ(ui.MenuCount(), 2u);
  world.Step();
  EXPECT_EQ(ui.TopMenu(), &inventory);
  EXPECT_FALSE(lookAt.node().activeSelf());
  EXPECT_TRUE(inventory.node().activeSelf());
  // LookAt got no OnUpdate, since it was popped before a frame updated it. Inventory is on top
  // again and is updated in that same step.
  EXPECT_EQ(calls, (std::vector<std::string>{"LookAt.OnPush", "LookAt.OnPop", "Inventory.OnUpdate"}));

  engine::Object::Destroy(&inventory.node());
  ui.PopMenu();
  world.Step();
  EXPECT_EQ(ui.MenuCount(), 0u) << "a destroyed menu leaves the stack";
  ui.PopMenu(true);
  EXPECT_EQ(ui.MenuCount(), 0u);
}

}  // namespace
