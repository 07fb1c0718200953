#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <random>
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
// across both, including a removal during a call while holes are present, in a short list
// and in one long enough to be indexed (silent listeners in front).
TEST(DelegateList, OrderSurvivesHolesSqueezingAndRemovalDuringACall) {
  for (const std::size_t silent : {0u, 40u}) {
    SCOPED_TRACE(silent);
    std::string calls;
    Actions list;
    for (std::size_t i = 0; i < silent; ++i) list += Actions::DelegateType([] {});
    std::vector<Actions::DelegateType> actions;
    static const char tags[] = "abcdef";
    for (const char& tag : std::string_view(tags))
      actions.push_back(Actions::DelegateType::Keyed(&tag, [&calls, &tag] { calls += tag; }));
    for (const auto& action : actions) list += action;
    list -= actions[1];  // a hole
    EXPECT_EQ(list.size(), silent + 5);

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
    list -= actions[2];  // a short list squeezes now
    list += actions[0];
    calls.clear();
    list.Invoke();
    EXPECT_EQ(calls, "df!a");
    EXPECT_EQ(list.size(), silent + 4);
    EXPECT_FALSE(list.Contains(actions[2]));
    EXPECT_FALSE(list.Remove(actions[2]));
    EXPECT_TRUE(list.Contains(actions[0]));
  }
}

// Long runs of adds and removals of few listeners, many of them subscribed several times,
// while the list grows long (indexed) and shrinks again: removal must take the last
// occurrence and calls keep the order of the survivors, across every squeeze, as a plain
// list searched from the back would.
TEST(DelegateList, RemovalTakesTheLastOccurrenceThroughManySqueezes) {
  std::string calls;
  Actions list;
  static const char tags[] = "abcdefgh";
  std::vector<Actions::DelegateType> actions;
  for (const char& tag : std::string_view(tags, 8))
    actions.push_back(Actions::DelegateType::Keyed(&tag, [&calls, &tag] { calls += tag; }));
  std::string model;  // the live subscriptions, in order
  std::mt19937 random(7);
  for (int step = 0; step < 5000; ++step) {
    const std::size_t k = random() % actions.size();
    const unsigned addsInTen = step < 2500 ? 6 : 4;
    if (random() % 10 < addsInTen) {
      list += actions[k];
      model += tags[k];
    } else {
      const auto at = model.rfind(tags[k]);
      EXPECT_EQ(list.Remove(actions[k]), at != std::string::npos);
      if (at != std::string::npos) model.erase(at, 1);
    }
    if (step % 97 == 0) {
      calls.clear();
      list.Invoke();
      ASSERT_EQ(calls, model) << "after step " << step;
    }
  }
  EXPECT_EQ(list.size(), model.size());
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
