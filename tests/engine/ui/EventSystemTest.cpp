// The event system's selection: the selectables told of each change, and no change allowed
// while one is under way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace {

// Records each notification; when told it is selected, may try to select another node.
struct Recording : engine::Selectable {
  void OnSelect() override {
    Selectable::OnSelect();
    trace->push_back(node().name() + ".select");
    if (events && steal) events->SetSelectedGameObject(steal);
  }
  void OnDeselect() override {
    Selectable::OnDeselect();
    trace->push_back(node().name() + ".deselect");
  }
  std::vector<std::string>* trace = nullptr;
  engine::EventSystem* events = nullptr;
  engine::Node* steal = nullptr;
};

TEST(EventSystem, TellsTheSelectablesOfEachChangeAndRefusesOneDuringAnother) {
  engine::testing::HeadlessWorld w;
  auto& events = w.CreateWith<engine::EventSystem>("EventSystem");
  std::vector<std::string> trace;
  auto& a = w.CreateWith<Recording>("A");
  auto& b = w.CreateWith<Recording>("B");
  a.trace = b.trace = &trace;
  b.events = &events;
  b.steal = &a.node();
  EXPECT_FALSE(events.alreadySelecting());

  events.SetSelectedGameObject(&a.node());
  events.SetSelectedGameObject(&a.node());
  events.SetSelectedGameObject(&b.node());
  EXPECT_EQ(events.currentSelectedGameObject(), &b.node());
  EXPECT_EQ(w.log().Matching("while already selecting").size(), 1u);
  events.SetSelectedGameObject(nullptr);
  EXPECT_EQ(trace, (std::vector<std::string>{"A.select", "A.deselect", "B.select", "B.deselect"}));
  EXPECT_FALSE(a.hasSelection() || b.hasSelection());
  EXPECT_FALSE(events.alreadySelecting());
}

}  // namespace
