// The store services' build secrets come from the environment and never show.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/testing/CrashingFileSystem.h"
#include "engine/testing/HeadlessWorld.h"
#include "platform/GOGService.h"
#include "platform/SteamService.h"

namespace Roadmoor {
namespace {

using engine::LogLevel;
using Environment = std::map<std::string, std::string>;

// Both services live in one headless world over an in-memory test disk, so a test can set the
// environment, start the stores, and read back the log, the disk's step count and the services'
// fields.
class StoreServicesTest : public ::testing::Test {
 protected:
  // Application::Configure is static, so what a test set would outlast it. The destructor
  // configures once more with no environment map while disk, a member, is still alive.
  ~StoreServicesTest() override { Configure({}); }

  void Configure(std::optional<Environment> environment) {
    std::string error;
    ASSERT_TRUE(engine::Application::Configure(
        {.commandLine = {"roadmoor", "--data-dir", "/data"}, .fileSystem = &disk, .environment = std::move(environment)},
        error))
        << error;
  }
  // Starts both stores; true when both raised their init-finished event.
  bool StartStores() {
    for (Tarnwick::ServiceLoader::AbstractNeedInitService* service :
         std::initializer_list<Tarnwick::ServiceLoader::AbstractNeedInitService*>{&gog, &steam}) {
      // The listener adds only successful finishes. No world step follows, so both services have
      // to raise the event from within InitService for the count to be right on return.
      service->AddInitFinishedListener(Tarnwick::ServiceLoader::InitEvent::Listener::Keyed(
          service, [this](Tarnwick::ServiceLoader::INeedInitService*, bool ok) { started += ok ? 1 : 0; }));
      service->InitService();
    }
    // The count is never set back, so this can hold for just the first call in a test: a second
    // successful round would bring it to 4.
    return started == 2;
  }
  [[nodiscard]] bool Logged(std::string_view text) { return world.log().Contains(text); }

  engine::testing::CrashingFileSystem disk;
  engine::testing::HeadlessWorld world;
  // The references need world, so they stay below it: members are initialised in the order they
  // are declared.
  GOGService& gog = world.CreateWith<GOGService>("GOGService");
  SteamService& steam = world.CreateWith<SteamService>("SteamService");
  int started = 0;
};

TEST_F(StoreServicesTest, WithoutTheVariablesEachStoreSaysSoOnceAndStillStarts) {
  // This is a map without entries, not the absent optional that the destructor passes.
  Configure(Environment{});
  ASSERT_TRUE(StartStores());
  ASSERT_EQ(world.log().entries.size(), 2u);
  for (const engine::LogEntry& entry : world.log().entries) EXPECT_EQ(entry.level, LogLevel::Info);
  EXPECT_TRUE(Logged("ROADMOOR_STORE_CLIENT_ID and ROADMOOR_STORE_CLIENT_SECRET"));
  EXPECT_TRUE(Logged("ROADMOOR_STORE_APP_ID"));
  EXPECT_EQ(steam.appID, 0u);
  EXPECT_FALSE(gog.IsGOGInitialized);

  // One credential alone leaves the store off as well.
  world.log().Clear();
  // The ID is set and the secret is not, so the message has to name the missing variable without
  // quoting the value that was found.
  Configure(Environment{{"ROADMOOR_STORE_CLIENT_ID", "client-7781"}});
  gog.InitService();
  EXPECT_TRUE(Logged("ROADMOOR_STORE_CLIENT_SECRET"));
  EXPECT_FALSE(Logged("client-7781"));
}

TEST_F(StoreServicesTest, SetValuesAreTakenButNeverLoggedOrWritten) {
  // The app ID is 2^32 - 1, the largest value an unsigned 32-bit number holds, so a parser limited
  // to signed numbers would fail here.
  Configure(Environment{{"ROADMOOR_STORE_CLIENT_ID", "client-7781"},
                        {"ROADMOOR_STORE_CLIENT_SECRET", "s3cr3t-b4e1"},
                        {"ROADMOOR_STORE_APP_ID", "4294967295"}});
  // Taken after Configure, so that disk steps made by the configuration itself are not charged to
  // the stores.
  const int stepsBefore = disk.steps();
  ASSERT_TRUE(StartStores());
  EXPECT_EQ(gog.gogClientID, "client-7781");
  EXPECT_EQ(gog.gogClientSecret, "s3cr3t-b4e1");
  EXPECT_EQ(steam.appID, 4294967295u);
  EXPECT_TRUE(world.log().entries.empty());
  EXPECT_EQ(disk.steps(), stepsBefore) << "nothing is written";
  EXPECT_FALSE(gog.IsGOGInitialized) << "no store starts in this build";
  EXPECT_FALSE(gog.IsGOGUserSignedIn());
}

TEST_F(StoreServicesTest, AnAppIdThatIsNoUnsigned32BitNumberIsOneErrorNamingOnlyTheVariable) {
  // The cases are a negative number, 2^32 as the first value too large, a trailing letter, a
  // leading blank, a plus sign and a hexadecimal prefix. Each must be refused whole: reading 480
  // out of "480x" would fail the test.
  for (const char* bad : {"-1", "4294967296", "480x", " 480", "+480", "0x1E0"}) {
    SCOPED_TRACE(bad);
    world.log().Clear();
    Configure(Environment{{"ROADMOOR_STORE_APP_ID", bad}});
    // The log and the ID are reset for each case, so the checks below judge this value alone.
    steam.appID = 0;
    steam.InitService();
    ASSERT_EQ(world.log().entries.size(), 1u);
    EXPECT_EQ(world.log().entries[0].level, LogLevel::Error);
    EXPECT_THAT(world.log().entries[0].message, ::testing::HasSubstr("ROADMOOR_STORE_APP_ID"));
    EXPECT_FALSE(Logged(bad));
    EXPECT_EQ(steam.appID, 0u);
  }
}

}  // namespace
}  // namespace Roadmoor
