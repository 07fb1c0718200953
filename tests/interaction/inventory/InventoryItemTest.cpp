/*
 * Checks the request handler, the inventory item and its model switcher without any interface
 * around them. In the handler tests a request is placed with a counting callback, an item is
 * provided, and the count and HasRequestPending tell whether the request was answered. In the
 * switcher tests the item is toggled and the effect is read back from the switcher's index, the
 * variants' active flags and the item's sprite, which have to agree after each step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/HeadlessWorld.h"
#include "interaction/inventory/IntentoryItemRequestHandler.h"
#include "interaction/inventory/InventoryItem.h"
#include "interaction/inventory/LookAtModelSwitcher.h"

namespace {

using Roadmoor::IntentoryItemRequestHandler;
using Roadmoor::InventoryItem;
using Roadmoor::LookAtModelSwitcher;

std::shared_ptr<InventoryItem> Item(std::string itemKey, std::string saveGameKey = "") {
  auto item = std::make_shared<InventoryItem>();
  item->itemKey = std::move(itemKey);
  item->saveGameKey = std::move(saveGameKey);
  return item;
}

// Plays the part of whoever placed a request. A delegate is built from its address and Continue,
// so count shows how often the handler called back, and two counters can be told apart.
struct Calls {
  int count = 0;
  void Continue() { ++count; }
};

TEST(IntentoryItemRequestHandlerTest, ARequestIsAnsweredOnlyByTheItemItNamesExactly) {
  struct Case {
    const char* name;
    const char* requested;  // empty: nothing pending
    const char* itemKey;
    const char* saveGameKey;
    bool matches;
  };
  // A match needs a non-empty itemKey and then equality, including letter case, with either
  // itemKey or saveGameKey; the fourth row has the right saveGameKey and still fails for want of
  // an itemKey.
  const Case cases[] = {
      {"by itemKey", "Key", "Key", "", true},
      {"by saveGameKey", "Key", "Other", "Key", true},
      {"itemKey also matches with a saveGameKey", "Key", "Key", "Other", true},
      {"no itemKey never matches", "Key", "", "Key", false},
      {"another letter case", "Key", "key", "KEY", false},
      {"another item", "Key", "A", "B", false},
      {"nothing pending", "", "Key", "", false},
      {"nothing pending, item without keys", "", "", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    IntentoryItemRequestHandler handler;
    Calls calls;
    // With an empty name no request is placed at all, so the last two rows test a fresh handler;
    // the last one makes sure that two empty strings do not count as a match.
    if (*c.requested) handler.RequestItem(c.requested, "Show", Cindervale::LocaKey::Interaction("Show"),
                                          {&calls, &Calls::Continue}, true);
    const auto item = Item(c.itemKey, c.saveGameKey);
    EXPECT_EQ(handler.IsRequestedItem(item.get()), c.matches);
    EXPECT_EQ(handler.IsItemRequested(item.get()), c.matches);
    EXPECT_EQ(handler.IsItemRequestedAndUnskippable(item.get()), c.matches);
    handler.ProvideItem(item.get());
    EXPECT_EQ(calls.count, c.matches ? 1 : 0);
    EXPECT_EQ(handler.HasRequestPending(), *c.requested && !c.matches);
  }
  IntentoryItemRequestHandler handler;
  EXPECT_FALSE(handler.IsRequestedItem(nullptr));
  handler.ProvideItem(nullptr);
}

TEST(IntentoryItemRequestHandlerTest, ASecondRequestReplacesTheFirstWhoseCallbackIsDroppedUncalled) {
  IntentoryItemRequestHandler handler;
  Calls first, second;
  handler.RequestItem("Map", "Show", Cindervale::LocaKey::Interaction("Show"), {&first, &Calls::Continue}, true);
  handler.RequestItem("Key", "Give", Cindervale::LocaKey::Interaction("Give"), {&second, &Calls::Continue}, false);
  EXPECT_FALSE(handler.IsItemRequestedAndUnskippable(Item("Key").get())) << "the second request's flag";

  handler.ProvideItem(Item("Map").get());
  EXPECT_EQ(first.count, 0);
  EXPECT_TRUE(handler.HasRequestPending());
  handler.ProvideItem(Item("Key").get());
  EXPECT_EQ(first.count, 0);
  EXPECT_EQ(second.count, 1);
  handler.ProvideItem(Item("Key").get());
  EXPECT_EQ(second.count, 1) << "handed over once";
}

TEST(IntentoryItemRequestHandlerTest, ACallbackMayPlaceTheNextRequestWhichStaysPending) {
  IntentoryItemRequestHandler handler;
  int firstCalls = 0;
  Calls next;
  // The callback places a request while ProvideItem is still running. The expectations hold only
  // if the answered request is cleared before its callback runs; clearing it afterwards would wipe
  // the new one.
  handler.RequestItem("Map", "Show", {}, engine::Delegate<void()>([&] {
                        ++firstCalls;
                        handler.RequestItem("Key", "Give", {}, {&next, &Calls::Continue}, true);
                      }),
                      false);
  handler.ProvideItem(Item("Map").get());
  EXPECT_EQ(firstCalls, 1);
  EXPECT_EQ(handler.requestedItemName, "Key");
  EXPECT_TRUE(handler.IsItemRequestedAndUnskippable(Item("Key").get()));
  EXPECT_EQ(handler.requestCompletionCallback, (engine::Delegate<void()>{&next, &Calls::Continue}))
      << "the placer can tell the pending callback is its own";
  EXPECT_EQ(next.count, 0);
}

TEST(IntentoryItemRequestHandlerTest, RevokingDropsTheRequestUncalledAndKeepsItsActionText) {
  for (const bool cleanUp : {false, true}) {
    IntentoryItemRequestHandler handler;
    Calls calls;
    handler.RequestItem("Map", "Show to Driver", Cindervale::LocaKey::Interaction("Show to Driver"),
                        {&calls, &Calls::Continue}, true);
    // Both ways of dropping a request are held to the same result: callback and flag reset, the
    // action text and its key left as they were.
    cleanUp ? handler.CleanUpRequest() : handler.RevokeRequest();
    EXPECT_FALSE(handler.HasRequestPending());
    EXPECT_FALSE(handler.requestCompletionCallback);
    EXPECT_FALSE(handler.requestActionUnskippable);
    EXPECT_EQ(handler.requestCompletionAction, "Show to Driver");
    EXPECT_EQ(handler.requestCompletionActionLocaKey.key, "Show to Driver");
    handler.ProvideItem(Item("Map").get());
    EXPECT_EQ(calls.count, 0);
  }
}

TEST(InventoryItemTest, DerivedKeysAndLookAtSounds) {
  auto item = Item("Map", "OldMap");
  item->enterLookAtSoundEvent = "event:/Enter";
  item->exitLookAtSoundEvent = "event:/Exit";
  // The saveGameKey is preferred when there is one and itemKey is the fallback, but the
  // localisation key is built from itemKey even when a saveGameKey is set.
  EXPECT_EQ(item->preferredKey(), "OldMap");
  EXPECT_EQ(Item("Map")->preferredKey(), "Map");
  EXPECT_EQ(item->itemLocaKey().type, Cindervale::LocaKeyType::Interactable);
  EXPECT_EQ(item->itemLocaKey().key, "Map");
  EXPECT_FALSE(item->hasLookAtModelTemplate());
  EXPECT_EQ(item->GetSoundEventForLookAt(Roadmoor::LookAtEvent::Enter), "event:/Enter");
  EXPECT_EQ(item->GetSoundEventForLookAt(Roadmoor::LookAtEvent::Exit), "event:/Exit");
  EXPECT_EQ(item->GetSoundEventForLookAt(static_cast<Roadmoor::LookAtEvent>(2)), "");
}

// An item whose model instance holds a switcher over three variants, the first shown.
class SwitcherTest : public ::testing::Test {
 protected:
  // The item is given only the instance node; the switcher sits on a child of it and has to be
  // found from there when toggling. The template has no content and serves only to be non-null, as
  // toggling also asks for one.
  SwitcherTest() {
    item->lookAtModel = std::make_shared<engine::NodeTemplate>(engine::Json::object());
    item->lookAtModelInstance = &instance;
    engine::Node& holder = world.CreateNode("Variants", &instance);
    switcher = &holder.AddComponent<LookAtModelSwitcher>();
    switcher->inventoryItem = item;
    for (int i = 0; i < 3; ++i) {
      engine::Node& model = world.CreateNode("Variant" + std::to_string(i), &holder);
      model.SetActive(i == 0);
      auto sprite = std::make_shared<engine::Sprite>();
      sprite->name = "Sprite" + std::to_string(i);
      switcher->modelSpritePairs.push_back({&model, sprite});
    }
  }
  [[nodiscard]] std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (const auto& pair : switcher->modelSpritePairs) shown.push_back(pair.model->activeSelf());
    return shown;
  }

  engine::testing::HeadlessWorld world;
  std::shared_ptr<InventoryItem> item = Item("Map");
  engine::Node& instance = world.CreateNode("MapModel");
  LookAtModelSwitcher* switcher = nullptr;
};

TEST_F(SwitcherTest, TogglingClampsToTheVariantsAndTheItemsPictureFollows) {
  struct Step {
    int index;  // -100: Toggle() of the item
    int expected;
  };
  // The steps build on one another: from 0 the plain Toggle goes to 1, then 2, then stays at 2
  // because there are three variants; the given indexes -1 and 7 are clamped to 0 and 2.
  const Step steps[] = {{-100, 1}, {-100, 2}, {-100, 2}, {-1, 0}, {7, 2}, {1, 1}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.index);
    step.index == -100 ? item->Toggle() : item->Toggle(step.index);
    EXPECT_EQ(switcher->currentIndex, step.expected);
    std::vector<bool> expected(3, false);
    expected[step.expected] = true;
    EXPECT_EQ(Shown(), expected) << "the previous variant off, the new one on";
    EXPECT_EQ(item->sprite->name, "Sprite" + std::to_string(step.expected));
  }
  EXPECT_EQ(item->switcher.Get(), switcher) << "found once and kept";
}

TEST_F(SwitcherTest, TogglingActsOnlyWithTheModelTemplateAndItsInstance) {
  // Each of these two items lacks one of the things toggling needs, so the shared switcher must
  // still show its first variant after both calls.
  auto withoutTemplate = Item("A");
  withoutTemplate->lookAtModelInstance = &instance;
  withoutTemplate->Toggle();
  auto withoutInstance = Item("B");
  withoutInstance->lookAtModel = item->lookAtModel;
  withoutInstance->Toggle(2);
  EXPECT_EQ(switcher->currentIndex, 0);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));

  // With the list empty there is no valid index, not even 0 to clamp to, so neither the index nor
  // the sprite may change.
  switcher->modelSpritePairs.clear();
  item->sprite = nullptr;
  item->Toggle();
  EXPECT_EQ(switcher->currentIndex, 0) << "a switcher without pairs indexes nothing";
  EXPECT_EQ(item->sprite, nullptr);
}

}  // namespace
