#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

using Actions = DelegateList<void()>;
namespace {

using ::testing::ElementsAre;

// Removals leave holes that are squeezed out later; order and the snapshot rule must hold
// across both, including a removal during a call while holes are present.
TEST(DelegateList, OrderSurvivesHolesSqueezingAndRemovalDuringACall) {
  std::string calls;
  Actions list;
  std::vector<Actions::DelegateType> actions;
  static const char tags[] = "abcdef";
  for (const char& tag : std::string_view(tags))
    actions.push_back(Actions::DelegateType::Keyed(&tag, [&calls, &tag] { calls += tag; }));
  for (const auto& action : actions) list += action;
  list -= actions[1];  // a hole
  EXPECT_EQ(list.size(), 5u);

  bool once = true;
  list += Actions::DelegateType::Keyed(&calls, [&] {
    if (std::exchange(once, false)) list -= actions[4];  // during the call: e still runs in it
    calls += '!';
  });
  list.Invoke();
  EXPECT_EQ(calls, "acdef!");
  calls.clear();
  list.Invoke();
  EXPECT_EQ(calls, "acdf!");

  list -= actions[0];
  list -= actions[2];  // now more holes than half: squeezed
  list += actions[0];
  calls.clear();
  list.Invoke();
  EXPECT_EQ(calls, "df!a");
  EXPECT_EQ(list.size(), 4u);
  EXPECT_FALSE(list.Contains(actions[2]));
  EXPECT_FALSE(list.Remove(actions[2]));
}

// A call walks its own snapshot even when the list changes under it: removed (still called),
// added many times over (the entries move), emptied, or re-entered by a nested call.
TEST(DelegateList, EachCallKeepsItsSnapshotWhateverHappensToTheList) {
  std::string calls;
  Actions list;
  Actions::DelegateType b = Actions::DelegateType::Keyed(&calls, [&calls] { calls += 'b'; });
  int depth = 0;
  list += Actions::DelegateType([&] {
    calls += 'a';
    if (depth++ > 0) return;
    list -= b;
    list.Invoke();  // nested: its snapshot lacks b
    for (int i = 0; i < 100; ++i) list += Actions::DelegateType([&calls] { calls += 'n'; });
    list.Clear();
    list += b;
  });
  list += b;
  list.Invoke();
  EXPECT_EQ(calls, "aab");
  calls.clear();
  list.Invoke();
  EXPECT_EQ(calls, "b");
}

TEST(DelegateList, DestroyedDuringItsOwnCallFinishesTheCall) {
  std::string calls;
  auto list = std::make_unique<Actions>();
  *list += Actions::DelegateType([&] { list.reset(); });
  *list += Actions::DelegateType([&calls] { calls += 'b'; });
  list->Invoke();
  EXPECT_EQ(calls, "b");
}

// A throw ends the call; holes made during it are squeezed later without losing order.
TEST(DelegateList, ThrowEndsTheCallAndLeavesTheListSound) {
  std::string calls;
  Actions list;
  std::vector<Actions::DelegateType> tags;
  static const char letters[] = "abc";
  for (const char& c : std::string_view(letters)) tags.push_back(Actions::DelegateType::Keyed(&c, [&calls, &c] { calls += c; }));
  list += tags[0];
  list += Actions::DelegateType::Keyed(&list, [&] {
    list -= tags[0];
    list -= tags[1];
    throw std::runtime_error("listener failed");
  });
  list += tags[1];
  list += tags[2];
  EXPECT_THROW(list.Invoke(), std::runtime_error);
  EXPECT_EQ(calls, "a");
  list -= Actions::DelegateType::Keyed(&list, [] {});
  list += tags[0];
  calls.clear();
  list.Invoke();
  EXPECT_EQ(calls, "ca");
  EXPECT_EQ(list.size(), 2u);
  Actions copy = list;  // a copy is independent
  copy -= tags[2];
  calls.clear();
  list.Invoke();
  copy.Invoke();
  EXPECT_EQ(calls, "caa");
}

}  // namespace
}  // namespace engine
