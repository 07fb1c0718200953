/*
 * Drives the achievement service through a headless world and checks what it returns, logs and
 * passes on to its back-end. The fixture hands the service a busy counter, and most tests then
 * install a fake back-end that records requests and stores the callback, so the test decides when
 * an answer arrives. A request passes the sign-in, achievement type and busy checks before it
 * reaches the back-end. The service then stays busy until the stored callback is called.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/testing/HeadlessWorld.h"
#include "framework/services/BusyCounter.h"
#include "platform/AchievementData.h"
#include "platform/AchievementPlatformSupports.h"
#include "platform/AchievementService.h"

namespace Roadmoor {
namespace {

using engine::LogLevel;
using Caps = AchievementPlatformSupportBase::Capabilities;

// A back-end that keeps every request's callback, to answer later or never.
class FakePlatform : public AchievementPlatformSupportBase {
 public:
  FakePlatform(Caps caps, AchievementPlatformType type) : AchievementPlatformSupportBase(caps, type) {}

  void ReportAchievement(const std::shared_ptr<AchievementObject>&, ResultHandler callback) override {
    requests.push_back("report");
    // There is one slot for a callback, so a later request overwrites an earlier one that was not
    // answered.
    pending = std::move(callback);
  }
  void ResetAchievement(const std::shared_ptr<AchievementObject>&, ResultHandler callback) override {
    requests.push_back("reset");
    pending = std::move(callback);
  }
  void ResetAllAchievements(ResultHandler callback) override {
    requests.push_back("reset all");
    pending = std::move(callback);
  }
  void LoadAchievements(ResultHandler callback) override {
    requests.push_back("load");
    pending = std::move(callback);
  }
  // Takes no callback, so it leaves the pending answer of the last request in place.
  void LogAllAchievements() override { requests.push_back("log all"); }

  std::vector<std::string> requests;
  ResultHandler pending;
};

// The two names differ on purpose: the log lines for a refused report show the name, while those
// for a reset and for failed answers show the general ID.
std::shared_ptr<AchievementObject> Achievement(std::string generalID = "ACH_FIRST_RIDE") {
  auto a = std::make_shared<AchievementObject>();
  a->SetName("Ach01");
  a->generalID = std::move(generalID);
  return a;
}

class AchievementServiceTest : public ::testing::Test {
 protected:
  // The counter is shared with the service, so a test can watch the queue's busy state from
  // outside through the same object.
  AchievementServiceTest() { service.SetBusyCounter(queue); }

  // Installs a fake and returns a reference to it. The service owns the object, so the reference
  // is good only while that back-end stays installed. The first flag of the capabilities is
  // authentication and the second is reporting.
  FakePlatform& UseFake(Caps caps, AchievementPlatformType type = AchievementPlatformType::Steam) {
    auto fake = std::make_unique<FakePlatform>(caps, type);
    // The reference is taken before the move, because the unique pointer is null afterwards.
    FakePlatform& ref = *fake;
    service.SetCurrentPlatform(std::move(fake));
    return ref;
  }
  int Errors() { return world.log().Count(LogLevel::Error); }

  engine::testing::HeadlessWorld world;
  // The service is created by the world, so the world has to be declared first; members are built
  // in the order of their declaration.
  AchievementService& service = world.CreateWith<AchievementService>("AchievementService");
  std::shared_ptr<Tarnwick::ServiceLoader::BusyCounter> queue = std::make_shared<Tarnwick::ServiceLoader::BusyCounter>();
};

TEST_F(AchievementServiceTest, TheDefaultBackEndRefusesReportsSilentlyAndDoesNothing) {
  service.CreatePlatform(true);
  ASSERT_NE(service.CurrentPlatform(), nullptr);
  EXPECT_EQ(service.CurrentPlatform()->type(), AchievementPlatformType::Default);
  // A failed sign-in still leaves the service authenticated here, because the default back-end
  // declares no authentication and so has nothing to wait for.
  service.OnAuthenticationResult(false);
  EXPECT_TRUE(service.IsAuthenticated());
  EXPECT_TRUE(world.log().Contains("[AchievementService] IsAuthenticated changes from FALSE to TRUE"));

  // Cleared so that the check for an empty log covers the refused report alone and not the sign-in
  // line above.
  world.log().Clear();
  EXPECT_FALSE(service.ReportAchievement(Achievement()));
  EXPECT_TRUE(world.log().entries.empty());
  // A refused report is not remembered as the last one.
  EXPECT_EQ(service.LastReportedAchievement(), nullptr);
  EXPECT_TRUE(service.ResetAllAchievements());  // accepted, though nothing is reset
  service.LoadAchievements();
  EXPECT_FALSE(service.IsBusy());
  EXPECT_EQ(Errors(), 0);
}

TEST_F(AchievementServiceTest, TheBackEndsDeclareTheirCapabilities) {
  struct Row {
    std::unique_ptr<IAchievementPlatformSupport> platform;
    Caps caps;
    AchievementPlatformType type;
  };
  Row rows[] = {
      {std::make_unique<AchievementPlatformSupport_Default>(), {false, false, false, false}, AchievementPlatformType::Default},
      {std::make_unique<AchievementPlatformSupport_Gamecenter>(), {true, true, true, true}, AchievementPlatformType::Gamecenter},
      {std::make_unique<AchievementPlatformSupport_Steam>(), {true, true, true, true}, AchievementPlatformType::Steam},
      {std::make_unique<AchievementPlatformSupport_Playstation>(), {false, true, false, false}, AchievementPlatformType::Playstation},
      {std::make_unique<AchievementPlatformSupport_Xbox>(), {true, true, false, false}, AchievementPlatformType::Xbox},
      {std::make_unique<AchievementPlatformSupport_EGS>(), {true, true, false, true}, AchievementPlatformType::EGS},
  };
  for (const Row& r : rows) {
    const auto& p = *r.platform;
    // The enum is turned into a number so that a failed expectation can print which row it came
    // from.
    const int type = static_cast<int>(r.type);
    EXPECT_EQ(p.supportsAuthentication(), r.caps.authentication) << type;
    EXPECT_EQ(p.supportsReportingAchievements(), r.caps.reporting) << type;
    EXPECT_EQ(p.supportsResettingAchievements(), r.caps.resetting) << type;
    EXPECT_EQ(p.supportsLoadingAchievements(), r.caps.loading) << type;
    EXPECT_EQ(p.type(), r.type);
  }
  // The base answers every request with its refusal.
  std::vector<std::string> answers;
  // Joins the result and its text into one string, so a single comparison covers the outcome, the
  // message and the order of the answers.
  auto keep = [&](bool ok, const std::string& error) { answers.push_back((ok ? "ok " : "failed ") + error); };
  AchievementPlatformSupport_Steam steam;
  steam.ReportAchievement(Achievement(), keep);
  steam.ResetAchievement(Achievement(), keep);
  steam.ResetAllAchievements(keep);
  steam.LoadAchievements(keep);
  // A null callback is accepted and adds no answer, which is why four strings are expected after
  // five requests.
  steam.LoadAchievements(nullptr);
  EXPECT_EQ(answers, (std::vector<std::string>{"failed No Platform support for Achievement reporting!",
                                               "failed No Platform support for Achievement resetting!",
                                               "failed No Platform support for Achievement resetting!",
                                               "failed No Platform support for Achievement loading!"}));
}

// The back-end declares authentication, so a failed sign-in now blocks requests, unlike with the
// default one. Each of the four calls must log one error and leave the back-end untouched.
TEST_F(AchievementServiceTest, WithoutSignInEveryRequestIsRefusedWithItsOwnLine) {
  FakePlatform& fake = UseFake({true, true, true, true});
  service.OnAuthenticationResult(false);
  EXPECT_FALSE(service.IsAuthenticated());
  world.log().Clear();

  EXPECT_FALSE(service.ReportAchievement(Achievement()));
  EXPECT_FALSE(service.ResetAchievement(Achievement()));
  EXPECT_FALSE(service.ResetAllAchievements());
  service.LoadAchievements();
  // Only the part that differs between the lines is listed. A report names the achievement by its
  // name and type, a reset by its general ID.
  const char* actions[] = {"report achievement <i>'Ach01 (Roadmoor.AchievementObject)'</i>",
                           "reset achievement <i>'ACH_FIRST_RIDE'</i>", "reset all achievements", "load achievements"};
  // The text is matched to the character, including the two spaces after the first word.
  for (const char* action : actions)
    EXPECT_EQ(world.log().Matching(std::string("[AchievementService] Can't  ") + action + " without prior authentification!")
                  .size(),
              1u)
        << action;
  // Four errors for four matched lines means that nothing else was logged as an error.
  EXPECT_EQ(Errors(), 4);
  EXPECT_TRUE(fake.requests.empty());
}

// The achievement is switched off for Xbox and the back-end is of that type, so both single
// requests return false without a log line. Authentication is not declared, so no sign-in is
// needed first.
TEST_F(AchievementServiceTest, AnAchievementOffTheBackEndsTypeIsRefusedSilently) {
  FakePlatform& fake = UseFake({false, true, true, true}, AchievementPlatformType::Xbox);
  auto off = Achievement();
  off->xbox = false;
  world.log().Clear();
  EXPECT_FALSE(service.ReportAchievement(off));
  EXPECT_FALSE(service.ResetAchievement(off));
  EXPECT_TRUE(world.log().entries.empty());
  EXPECT_TRUE(fake.requests.empty());
  // The type check is not part of resetting them all.
  EXPECT_TRUE(service.ResetAllAchievements());
  // The two refused requests left no trace, so the reset of them all is the first entry.
  EXPECT_EQ(fake.requests, std::vector<std::string>{"reset all"});
}

// One request may be open at a time. While it is, others are refused with an error and the
// back-end does not see them.
TEST_F(AchievementServiceTest, ARequestKeepsTheServiceAndItsQueueBusyUntilTheAnswer) {
  FakePlatform& fake = UseFake({false, true, true, true});
  // Kept in a variable because the last reported achievement is compared by pointer, not by
  // content.
  const auto first = Achievement("FIRST");
  ASSERT_TRUE(service.ReportAchievement(first));
  EXPECT_EQ(service.LastReportedAchievement(), first);
  EXPECT_TRUE(service.IsBusy());
  EXPECT_TRUE(queue->IsBusy());

  world.log().Clear();
  EXPECT_FALSE(service.ReportAchievement(Achievement("SECOND")));
  EXPECT_TRUE(world.log().Contains(
      "[AchievementService] Can't report achievement <i>'Ach01 (Roadmoor.AchievementObject)'</i> while busy with "
      "another operation!"));
  // The refused second report must not replace the first, which is still waiting for its answer.
  EXPECT_EQ(service.LastReportedAchievement(), first);
  service.LoadAchievements();
  EXPECT_TRUE(world.log().Contains("[AchievementService] Can't load achievements while busy with another operation!"));
  EXPECT_EQ(fake.requests, std::vector<std::string>{"report"});

  // A back-end that never answers leaves it busy; the answer frees it and logs a failure.
  world.Step(3);
  EXPECT_TRUE(queue->IsBusy());
  world.log().Clear();
  // Answers by hand in place of the back-end. The error text is appended after a colon, giving
  // "offline!" at the end of the line.
  fake.pending(false, "offline");
  EXPECT_FALSE(service.IsBusy());
  EXPECT_FALSE(queue->IsBusy());
  EXPECT_TRUE(world.log().Contains("[AchievementService] Failed to report achievement <i>'FIRST'</i>: offline!"));
}

// Runs each kind of answer through the same steps: send, check busy, answer, check idle and count
// the errors. Reporting is switched off, so that request is accepted without reaching the back-end
// or making the service busy.
TEST_F(AchievementServiceTest, AnswersLogTheirFailuresAndALoadCanDumpTheList) {
  FakePlatform& fake = UseFake({false, false, true, true});
  service._dumpLoadedAchievements = true;
  EXPECT_TRUE(service.ReportAchievement(Achievement()));  // kept, though the back-end cannot report
  EXPECT_FALSE(service.IsBusy());
  EXPECT_TRUE(fake.requests.empty());

  struct Case {
    std::function<void()> request;
    bool success;
    std::string error;
    std::string line;  // empty: none
  };
  // With an empty error the line ends in an exclamation mark straight after the action; with
  // "denied" a colon and the text come first. The successful load stands last because the final
  // check looks at the last request.
  const Case cases[] = {
      {[&] { service.ResetAchievement(Achievement("R1")); }, false, "", "[AchievementService] Failed to reset achievement <i>'R1'</i>!"},
      {[&] { service.ResetAllAchievements(); }, false, "denied", "[AchievementService] Failed to reset all achievements: denied!"},
      {[&] { service.LoadAchievements(); }, false, "", "[AchievementService] Failed to load achievements!"},
      {[&] { service.LoadAchievements(); }, true, "", ""},
  };
  for (const Case& c : cases) {
    world.log().Clear();
    c.request();
    // Stops here on failure, because the stored callback would otherwise still be the one from the
    // case before.
    ASSERT_TRUE(service.IsBusy()) << c.line;
    fake.pending(c.success, c.error);
    EXPECT_FALSE(service.IsBusy());
    // An empty line means success, so no error is expected; otherwise exactly one.
    EXPECT_EQ(Errors(), c.line.empty() ? 0 : 1) << c.line;
    if (!c.line.empty()) {
      EXPECT_TRUE(world.log().Contains(c.line)) << c.line;
    }
  }
  // The dump flag makes the successful load ask the back-end to log its list, so this entry
  // follows the load.
  EXPECT_EQ(fake.requests.back(), "log all");
}

// Covers both things a request needs: a back-end and an achievement. Lacking either gives false
// and one error, not a crash.
TEST_F(AchievementServiceTest, MissingAchievementsAndBackEndsAreRefusedWithOneError) {
  EXPECT_FALSE(service.ReportAchievement(Achievement()));  // before the back-end is made
  EXPECT_EQ(Errors(), 1);
  service.CreatePlatform(false);
  // The count starts again here, so the two errors below belong to the two null achievements.
  world.log().Clear();
  EXPECT_FALSE(service.ReportAchievement(nullptr));
  EXPECT_FALSE(service.ResetAchievement(nullptr));
  EXPECT_EQ(Errors(), 2);
}

// An untouched record gives a counter of one zero, so a reader can take the first element without
// checking. A record with version 3 and counter 4, 7 must come back the same after being
// serialized.
TEST(AchievementData, CounterIsNeverEmptyAndTheRecordReadsBack) {
  Tarnwick::Persistence::AchievementData data;
  EXPECT_EQ(data.Counter(), std::vector<int>{0});
  data.version = 3;
  data.counter = {4, 7};
  const auto read = Tarnwick::Persistence::AchievementData::Deserialize(data.Serialize());
  // Deserializing returns a pointer, so it is checked before the fields are read through it.
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->version, 3);
  EXPECT_EQ(read->Counter(), (std::vector<int>{4, 7}));
}

}  // namespace
}  // namespace Roadmoor
