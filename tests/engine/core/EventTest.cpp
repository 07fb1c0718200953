/*
 * Checks how Event and DelegateList call their listeners and when two delegates count as equal.
 * Listeners write to a shared trace, so each test can compare the exact order of calls, including
 * calls that add or remove listeners while an Invoke is running. The two types part ways on
 * exceptions: Event logs them and goes on, DelegateList lets them out.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"

namespace engine {
namespace {

struct Listener {
  // May be null as long as On is not called, as in IdentityRules, which only compares delegates.
  std::vector<std::string>* trace;
  std::string tag;
  void On(int v) { trace->push_back(tag + std::to_string(v)); }
};

TEST(Event, AddedDuringInvokeRunsFromTheNextInvoke) {
  std::vector<std::string> trace;
  Event<int> e;
  Listener late{&trace, "late"};
  Listener first{&trace, "first"};
  e.AddListener(Delegate<void(int)>::Keyed(&first, [&](int v) {
    first.On(v);
    // Runs on each call, so late is subscribed twice after Invoke(2), yet late2 appears once: the
    // second subscription waits for a third Invoke.
    e.AddListener({&late, &Listener::On});
  }));
  e.Invoke(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"first1"}));
  e.Invoke(2);
  EXPECT_EQ(trace, (std::vector<std::string>{"first1", "first2", "late2"}));
}

TEST(Event, RemovedDuringInvokeStillRunsThisTime) {
  std::vector<std::string> trace;
  Event<int> e;
  Listener b{&trace, "b"};
  // Stands before b in the list, so b is already removed when its turn comes and still gets the 1.
  // In Invoke(2) only this listener is left, and it removes a b that is no longer there.
  e.AddListener(Delegate<void(int)>::Keyed(&trace, [&](int) { e.RemoveListener({&b, &Listener::On}); }));
  e.AddListener({&b, &Listener::On});
  e.Invoke(1);
  e.Invoke(2);
  EXPECT_EQ(trace, (std::vector<std::string>{"b1"}));
}

TEST(Event, SameDelegateTwiceRunsTwiceAndOneRemoveLeavesOne) {
  std::vector<std::string> trace;
  Event<int> e;
  Listener a{&trace, "a"}, other{&trace, "o"};
  e += {&a, &Listener::On};
  e += {&other, &Listener::On};
  e += {&a, &Listener::On};
  e.Invoke(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"a1", "o1", "a1"}));
  trace.clear();
  e -= {&a, &Listener::On};  // the last occurrence
  e.Invoke(2);
  EXPECT_EQ(trace, (std::vector<std::string>{"a2", "o2"}));
}

void Free(int) {}
void OtherFree(int) {}

// Bound methods compare by object and method, keyed lambdas by their key even when the closures
// differ, and an unkeyed lambda equals only copies of itself.
TEST(Delegate, IdentityRules) {
  Listener x{nullptr, "x"}, y{nullptr, "y"};
  int key = 0;
  auto lambda = Delegate<void(int)>([](int) {});
  struct Case {
    Delegate<void(int)> a, b;
    bool equal;
  } cases[] = {
      {{&x, &Listener::On}, {&x, &Listener::On}, true},
      {{&x, &Listener::On}, {&y, &Listener::On}, false},
      {{&Free}, {&Free}, true},
      {{&Free}, {&OtherFree}, false},
      {Delegate<void(int)>::Keyed(&key, [](int) {}), Delegate<void(int)>::Keyed(&key, [](int) {}), true},
      {lambda, lambda, true},
      {lambda, Delegate<void(int)>([](int) {}), false},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].a == cases[i].b, cases[i].equal) << "case " << i;
}

TEST(Event, ThrowingListenerIsLoggedAndTheNextRuns) {
  CaptureSink log;
  Event<> e("door.onOpen");
  bool ran = false;
  e.AddListener(Delegate<void()>([] { throw std::runtime_error("jammed"); }));
  e.AddListener(Delegate<void()>([&] { ran = true; }));
  e.Invoke();
  EXPECT_TRUE(ran);
  EXPECT_TRUE(log.Contains("door.onOpen: jammed"));
}

// The exception reaches the caller and the listeners after the throwing one are skipped for that
// call.
TEST(DelegateList, InvokeStopsAtAThrowingListener) {
  DelegateList<void()> list;
  bool second = false;
  list += Delegate<void()>([] { throw std::runtime_error("x"); });
  list += Delegate<void()>([&] { second = true; });
  EXPECT_THROW(list.Invoke(), std::runtime_error);
  EXPECT_FALSE(second);
}

}  // namespace
}  // namespace engine
