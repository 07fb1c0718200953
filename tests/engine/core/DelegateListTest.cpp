#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine
