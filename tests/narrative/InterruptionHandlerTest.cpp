/*
 * Drives the interruption handler through requests, offers and finish signals, and checks its
 * containers as well as the order of its callbacks. A request waits until a point is offered. An
 * accepted offer answers it with yes and moves it to a stack, and a finish signal removes the
 * newest entry and calls the resume callback stored with that offer. The recorder puts answers and
 * resumes in one list, so their relative order can be compared.
 */
#include <climits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "narrative/NarrativeInterruptionHandler.h"

namespace Roadmoor::testing {
namespace {

using ::testing::ElementsAre;
using Handler = NarrativeInterruptionHandler;

// Records answers and resumes under a label, so the order of nested calls shows.
struct Recorder {
  std::vector<std::string> calls;
  // The callback keeps a pointer to this recorder but its own copy of the label, so the recorder
  // must stay in place for as long as the handler may call it.
  Handler::AnswerCallback Answer(std::string label) {
    return Handler::AnswerCallback([this, label](bool ok) { calls.push_back(label + (ok ? ":yes" : ":no")); });
  }
  Handler::ResumeCallback Resume(std::string label) {
    return Handler::ResumeCallback([this, label] { calls.push_back(label + ":resumed"); });
  }
};

TEST(InterruptionHandler, OnlyOneRequestWaitsAndAnOfferAnswersItInside) {
  Handler handler;
  Recorder r;
  EXPECT_FALSE(handler.OfferInterruptionPoint(r.Resume("main")));  // nothing pending
  EXPECT_TRUE(handler.RequestInterruption(3, r.Answer("first")));
  EXPECT_TRUE(handler.RequestInterruption(9, r.Answer("second")));  // dropped, yet true
  ASSERT_EQ(handler.interruptionRequests.size(), 1u);

  EXPECT_TRUE(handler.OfferInterruptionPoint(r.Resume("main")));
  EXPECT_THAT(r.calls, ElementsAre("first:yes"));
  EXPECT_TRUE(handler.interruptionRequests.empty());
  ASSERT_EQ(handler.interruptionStack.size(), 1u);
  // Priority 3 shows that the waiting request was kept: the later one did not replace it, although
  // 9 is higher.
  EXPECT_EQ(handler.interruptionStack.back().request.priority, 3);

  handler.SignalSequenceFinished();
  handler.SignalSequenceFinished();  // empty stack: nothing
  EXPECT_THAT(r.calls, ElementsAre("first:yes", "main:resumed"));
}

TEST(InterruptionHandler, ARunningEntryHoldsBackRequestsOfItsPriorityOrBelow) {
  struct Case {
    int running, requested;
    bool accepted;
  };
  // The cases lie on both sides of the running priority 5. Only 6 is taken, so an equal priority
  // does not interrupt.
  for (const Case c : {Case{5, 4, false}, Case{5, 5, false}, Case{5, 6, true}}) {
    SCOPED_TRACE(c.requested);
    Handler handler;
    Recorder r;
    handler.RequestInterruption(c.running, r.Answer("outer"));
    ASSERT_TRUE(handler.OfferInterruptionPoint(r.Resume("main")));
    // Priority is weighed at the offer, not here: the list is empty again, so even the request of
    // 4 is stored and then stays pending.
    handler.RequestInterruption(c.requested, r.Answer("inner"));
    EXPECT_EQ(handler.OfferInterruptionPoint(r.Resume("outer")), c.accepted);
    EXPECT_EQ(handler.interruptionStack.size(), c.accepted ? 2u : 1u);
    EXPECT_EQ(handler.interruptionRequests.size(), c.accepted ? 0u : 1u);
    if (!c.accepted) {  // taken once the running entry is gone
      handler.SignalSequenceFinished();
      EXPECT_TRUE(handler.OfferInterruptionPoint(r.Resume("main")));
    }
  }
}

TEST(InterruptionHandler, NestedEntriesResumeInnermostFirst) {
  Handler handler;
  Recorder r;
  handler.RequestInterruption(1, r.Answer("low"));
  handler.OfferInterruptionPoint(r.Resume("main"));
  handler.RequestInterruption(2, r.Answer("high"));
  handler.OfferInterruptionPoint(r.Resume("low"));
  handler.SignalSequenceFinished();
  handler.SignalSequenceFinished();
  EXPECT_THAT(r.calls, ElementsAre("low:yes", "high:yes", "low:resumed", "main:resumed"));
}

TEST(InterruptionHandler, ARequestOfTheSmallestPriorityIsNeverTakenAndStaysPending) {
  Handler handler;
  Recorder r;
  handler.RequestInterruption(INT_MIN, r.Answer("min"));
  // No int is smaller than INT_MIN, so a strictly-greater comparison can't select this request. It
  // still fills the one waiting place, which is why the next request is dropped.
  EXPECT_EQ(handler.GetHighestPriorityRequest(), nullptr);
  EXPECT_FALSE(handler.OfferInterruptionPoint(r.Resume("main")));
  handler.RequestInterruption(INT_MIN + 1, r.Answer("next"));  // dropped: one is pending
  EXPECT_FALSE(handler.OfferInterruptionPoint(r.Resume("main")));
  EXPECT_TRUE(r.calls.empty());
  EXPECT_EQ(handler.interruptionRequests.size(), 1u);
  EXPECT_TRUE(handler.interruptionStack.empty());
}

}  // namespace
}  // namespace Roadmoor::testing
