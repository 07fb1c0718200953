/*
 * Checks how the authentication service signs in through a replaceable handler and tells its
 * listeners the result. A listener waits until a sign-in is answered, hears that answer once and
 * is then dropped; one added after a successful sign-in is called at once. Tests use handlers that
 * answer within the call, or one that stores the callback so the test can answer later. The shared
 * call list records who was told what and in which order, and the log shows which calls were
 * refused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/HeadlessWorld.h"
#include "framework/services/BusyCounter.h"
#include "platform/AuthenticationService.h"
#include "platform/EGSAuthenticationHandler.h"
#include "platform/GamecenterAuthenticationHandler.h"

namespace Roadmoor {
namespace {

using engine::LogLevel;
using ::testing::ElementsAre;

const char* const BUSY = "[SaveSystem] [AuthenticationService] Can't authenticate while busy with another operation!";
const char* const TWICE = "[SaveSystem] [AuthenticationService] Can't authenticate twice!";

// Keeps the callback, to answer later or never.
class PendingHandler : public IAuthenticationHandler {
 public:
  // Does not answer, so the service stays busy until a test calls the stored callback.
  void Authenticate(Callback callback) override { pending = std::move(callback); }
  void LogUser() override { ++loggedUsers; }
  Callback pending;
  int loggedUsers = 0;
};

class AuthenticationServiceTest : public ::testing::Test {
 protected:
  // Gives the service the counter that the tests read back to see whether the queue is blocked.
  AuthenticationServiceTest() { service.SetBusyCounter(queue); }

  // A listener that records what it got under its name.
  AuthenticationService::Listener Listener(std::string name) {
    // The name is moved into the lambda, because the listener is called after this function has
    // returned. It also refers to the fixture, whose call list it fills.
    return [this, name = std::move(name)](bool success) { calls.push_back(name + (success ? " true" : " false")); };
  }
  PendingHandler& Pending() {
    auto handler = std::make_unique<PendingHandler>();
    PendingHandler& ref = *handler;
    // Sets the handler directly and so bypasses CreateHandler, which would install one of its own
    // choice. The reference returned stays valid until the handler is replaced.
    service.authenticationHandler = std::move(handler);
    return ref;
  }
  int Errors() { return world.log().Count(LogLevel::Error); }

  engine::testing::HeadlessWorld world;
  AuthenticationService& service = world.CreateWith<AuthenticationService>("AuthenticationService");
  std::shared_ptr<Tarnwick::ServiceLoader::BusyCounter> queue = std::make_shared<Tarnwick::ServiceLoader::BusyCounter>();
  std::vector<std::string> calls;
};

// The handler answers before Authenticate returns, so neither the service nor the queue is busy
// afterwards.
TEST_F(AuthenticationServiceTest, TheDefaultHandlerSignsInWithinTheCallAndASecondCallIsRefused) {
  service.CreateHandler(false);
  service.AddOnAuthenticatedListener(Listener("before"));
  service.Authenticate();
  EXPECT_THAT(calls, ElementsAre("before true"));
  EXPECT_TRUE(service.IsAuthenticated);
  EXPECT_FALSE(service.IsBusy());
  EXPECT_FALSE(queue->IsBusy());
  EXPECT_EQ(service.userID(), "") << "the game centre's, which has no user here";

  service.AddOnAuthenticatedListener(Listener("after"));
  EXPECT_THAT(calls, ElementsAre("before true", "after true")) << "at once";
  EXPECT_EQ(Errors(), 0);

  service.Authenticate();
  EXPECT_EQ(world.log().Matching(TWICE).size(), 1u);
  EXPECT_EQ(Errors(), 1);
  // The refused second call does not tell the listeners again; the count stays at two.
  EXPECT_EQ(calls.size(), 2u);
}

// The listeners are taken off the list before they are called. One that is added during the calls
// therefore misses this round and waits for the next, while the first two, already answered, do
// not hear the retry.
TEST_F(AuthenticationServiceTest, AFailedSignInAnswersEachListenerOnceAndMayBeRetried) {
  service.authenticationHandler = std::make_unique<EGSAuthenticationHandler>();
  service.AddOnAuthenticatedListener(Listener("first"));
  service.AddOnAuthenticatedListener([this](bool success) {
    calls.push_back(std::string("second ") + (success ? "true" : "false"));
    service.AddOnAuthenticatedListener(Listener("added during the calls"));
  });
  service.Authenticate();
  EXPECT_THAT(calls, ElementsAre("first false", "second false"));
  EXPECT_FALSE(service.IsAuthenticated);
  EXPECT_FALSE(service.IsBusy());
  // The user ID comes from the installed handler, so it changes with it: "Unknown" here, an empty
  // string with the default one.
  EXPECT_EQ(service.userID(), "Unknown");

  // A failure leaves the service neither busy nor authenticated, so a new handler can be tried
  // without a refusal.
  service.CreateHandler(false);
  service.Authenticate();
  EXPECT_THAT(calls, ElementsAre("first false", "second false", "added during the calls true"));
  EXPECT_EQ(Errors(), 0);
}

TEST_F(AuthenticationServiceTest, AHandlerThatNeverAnswersLeavesTheServiceAndItsQueueBusy) {
  PendingHandler& handler = Pending();
  service.AddOnAuthenticatedListener(Listener("waiting"));
  service.Authenticate();
  EXPECT_TRUE(service.IsBusy());
  EXPECT_TRUE(queue->IsBusy());
  // The second call is refused with the busy line and does not reach the handler, so the first
  // callback stays pending.
  service.Authenticate();
  EXPECT_EQ(world.log().Matching(BUSY).size(), 1u);
  EXPECT_TRUE(calls.empty());

  // Should it answer after all: busy clears before the listeners hear, and the user is logged.
  handler.pending = [this, answer = std::move(handler.pending)](bool success) {
    answer(success);
    calls.push_back(service.IsBusy() ? "still busy" : "idle");
  };
  // Added while the sign-in is still open, so it waits with the first listener and records the
  // busy state at the moment it is told.
  service.AddOnAuthenticatedListener([this](bool) { calls.push_back(service.IsBusy() ? "busy" : "not busy"); });
  handler.pending(true);
  // The order is the point: the listeners run in the order they were added, the second already
  // sees the service idle, and the wrapper writes its entry last.
  EXPECT_THAT(calls, ElementsAre("waiting true", "not busy", "idle"));
  EXPECT_EQ(handler.loggedUsers, 1);
}

// An explicit sign-in without a handler logs an error, while the automatic one says nothing.
// Neither uses up the waiting listener, which is answered once a handler is there.
TEST_F(AuthenticationServiceTest, WithoutAHandlerASignInIsRefusedAndTheAutomaticOneWaitsSilently) {
  service.AddOnAuthenticatedListener(Listener("waiting"));
  service.AfterAllInitialized();
  EXPECT_EQ(world.log().entries.size(), 0u) << "the start-up signs in itself once the handler is there";

  service.Authenticate();
  EXPECT_EQ(Errors(), 1);
  EXPECT_FALSE(service.IsBusy());
  EXPECT_FALSE(service.IsAuthenticated);
  EXPECT_TRUE(calls.empty()) << "the listener keeps waiting";

  // The start-up's order: queue started, handler, listeners, sign-in.
  service.CreateHandler(false);
  service.Authenticate();
  EXPECT_THAT(calls, ElementsAre("waiting true"));
  // The refused attempt did not count as a sign-in, so the later one is not taken for a second.
  EXPECT_EQ(world.log().Matching(TWICE).size(), 0u);
}

TEST_F(AuthenticationServiceTest, TheAutomaticSignInRunsOnceAHandlerIsInstalledUnlessSwitchedOff) {
  for (const bool automatic : {true, false}) {
    // A new service for each pass, since one that is already signed in would refuse the next
    // attempt.
    auto& other = world.CreateWith<AuthenticationService>("Other");
    other.autoAuthenticate = automatic;
    other.CreateHandler(false);
    other.AfterAllInitialized();
    EXPECT_EQ(other.IsAuthenticated, automatic);
  }
}

// The result is delivered by calling HandleResultWithError, standing in for the platform's answer.
// Each case delivers it twice: the callback is used up by the first call, but a failure is logged
// both times.
TEST_F(AuthenticationServiceTest, TheGameCentreHandlerWaitsForItsAnswerAndLogsAFailureWithItsMessage) {
  struct Case {
    bool result;
    const char* message;
    const char* logged;  // nullptr: nothing
  } cases[] = {
      {false, "", "[SaveSystem] [AuthenticationService] Authentification failed!"},
      {false, "no network", "[SaveSystem] [AuthenticationService] Authentification failed: no network"},
      {true, "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    world.log().Clear();
    GamecenterAuthenticationHandler handler;
    std::vector<bool> answers;
    handler.Authenticate([&](bool success) { answers.push_back(success); });
    EXPECT_TRUE(answers.empty()) << "this build's game centre never answers";
    handler.HandleResultWithError(c.result, c.message);
    handler.HandleResultWithError(c.result, c.message);
    EXPECT_THAT(answers, ElementsAre(c.result)) << "once";
    if (c.logged) {
      // Two lines for two calls, although the callback was answered once. The search text is the
      // part that both forms of the message share.
      ASSERT_EQ(world.log().Matching("Authentification failed").size(), 2u);
      // An empty message ends the line with an exclamation mark; otherwise a colon and the message
      // follow.
      EXPECT_EQ(world.log().entries.front().message, c.logged);
      EXPECT_EQ(world.log().entries.front().level, LogLevel::Error);
    } else {
      EXPECT_TRUE(world.log().entries.empty());
    }
  }
}

}  // namespace
}  // namespace Roadmoor
