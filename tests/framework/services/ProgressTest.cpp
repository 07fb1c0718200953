/*
 * Checks how progress passes up a tree of reporters. A sub-reporter made for a list maps its
 * elements onto equal parts of its parent's share, and the root hands the resulting figure to a
 * callback that stores it in reported. A service queue and a polled operation act as the sources.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ServiceFixtures.h"
#include "framework/services/AsyncProgressReporter.h"
#include "framework/services/InitServiceQueue.h"

namespace Tarnwick::Services {
namespace {

using ServiceLoader::InitServiceQueue;
using ServiceLoader::testing::Trace;
using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::Pointwise;

class Progress : public ::testing::Test {
 protected:
  std::vector<float> reported;
  std::shared_ptr<AsyncProgressReporter> root =
      std::make_shared<AsyncProgressReporter>([this](float p) { reported.push_back(p); });

  engine::testing::HeadlessWorld w;
  ServiceLocator& locator = w.CreateWith<ServiceLocator>("locator");
  InitServiceQueue& queue = w.CreateWith<InitServiceQueue>("queue");
  Trace trace;
};

TEST_F(Progress, QueueReportsEachServiceIntoItsShareOfTheParent) {
  // The queue gets the first of four elements, a quarter of the whole, and each of its three
  // services a third of that: 0.25 / 3 = 0.0833, then 0.1667, then 0.25. Later reports repeat 0.25
  // because the share is full.
  auto s = root->CreateSubReporterForList(4);
  queue.services = {&w.CreateWith<ServiceLoader::testing::ServiceA>("a", trace, "A"),
                    &w.CreateWith<ServiceLoader::testing::ServiceB>("b", trace, "B"),
                    &w.CreateWith<ServiceLoader::testing::ServiceC>("c", trace, "C")};
  queue.progressReporter = s;
  queue.InitializeServices();
  s->NextListElement(false);  // reports even though asked not to
  EXPECT_THAT(reported, Pointwise(FloatNear(1e-4f), {0.0833f, 0.1667f, 0.25f, 0.25f, 0.25f}));
}

TEST_F(Progress, EmptyListIsItsWholePartAtOnce) {
  auto parent = root->CreateSubReporterForList(2);
  auto empty = parent->CreateSubReporterForList(0);
  // An empty list has no parts to divide, so the 0.3 is ignored and the full share is reported,
  // the first half of the parent.
  empty->ReportProgress(0.3f);
  empty->NextListElement(false);
  EXPECT_THAT(reported, Pointwise(FloatNear(1e-6f), {0.5f, 0.5f}));

  reported.clear();
  bool finished = false;
  queue.progressReporter = root;
  queue.InitializeServices(engine::Event<>::Listener([&] { finished = true; }));
  EXPECT_THAT(reported, ElementsAre(1.0f));
  EXPECT_TRUE(finished);
}

// The test sets both values by hand, so done and progress can disagree.
struct FakeOperation {
  bool done = false;
  float value = 0.0f;
  [[nodiscard]] bool isDone() const { return done; }
  [[nodiscard]] float progress() const { return value; }
};

class Host : public engine::Component {};

TEST_F(Progress, AsyncOperationReportsEachFrameUntilItHoldsOrEnds) {
  auto& host = w.CreateWith<Host>("host");
  auto finishedAlready = std::make_shared<FakeOperation>(FakeOperation{true, 0.2f});
  host.StartRoutine(root->ReportProgressOnAsyncOperation(finishedAlready));
  // Being done outweighs the 0.2 that the operation still shows.
  EXPECT_THAT(reported, ElementsAre(1.0f));  // no frame passed

  reported.clear();
  auto loading = std::make_shared<FakeOperation>();
  // Starting the routine runs it up to its first wait, which gives the 0.0 before any step.
  const auto run = host.StartRoutine(root->ReportProgressOnAsyncOperation(loading));
  loading->value = 0.5f;
  w.Step();
  loading->value = 0.9f;  // a held activation stops here
  w.Step();
  // 0.9 is reported as 1 and ends the routine although done is still false; waiting for done would
  // hang on a held activation.
  EXPECT_THAT(reported, ElementsAre(0.0f, 0.5f, 1.0f));
  EXPECT_FALSE(run.IsRunning());
}

}  // namespace
}  // namespace Tarnwick::Services
