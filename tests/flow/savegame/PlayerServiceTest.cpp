/*
 * Runs the save-game service against an in-memory disk and checks which ride it continues with,
 * what it writes and what it reads back after a restart. A test calls Start, drives the service as
 * the menus and rides would, then compares the service's state, the stored text and the calls
 * recorded by the fixture. NewRun followed by a second Start stands for the next launch: the disk
 * is kept, and the new service has to read its state from it. Ride numbers are one-based, with 0
 * for no ride; the index handed to the game is one less.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <map>

#include "engine/app/Clock.h"
#include "engine/app/PlayerPrefs.h"
#include "framework/savegame/PlayerData.h"
#include "tests/flow/savegame/PlayerServiceFixture.h"

namespace savegame_testing {
namespace {

using engine::testing::FileFault;
using Tarnwick::Persistence::PlayerData;
using Tarnwick::Persistence::SaveGameMetaData;

// One key per stored file: the metadata, the global record and one for each of the five rides
// Start makes by default, named after the set's serializationName. Another number of rides needs
// another list.
const std::vector<std::string> RECORD_KEYS = {"SaveMetaData",      "playerStats_global", "playerStats_Ride1",
                                              "playerStats_Ride2", "playerStats_Ride3",  "playerStats_Ride4",
                                              "playerStats_Ride5"};

TEST_F(PlayerServiceTest, AFirstStartWithoutFilesContinuesWithRideOneAndWritesNothing) {
  PlayerService& service = Start();
  EXPECT_FALSE(service.CanContinue());
  EXPECT_EQ(service.ContinueRide, 1);
  EXPECT_EQ(service.CurrentRide(), 0);
  EXPECT_FALSE(service.isInitialLoading);
  EXPECT_FALSE(service.RunTimeSaveGameData().isLoadedSavegame);
  EXPECT_FALSE(disk.Exists("/data/SaveGames/SaveMetaData.xml"));

  service.OnContinue();
  EXPECT_EQ(loads, std::vector<std::string>{"Ride1"});
  EXPECT_EQ(service.CurrentRide(), 1);
  EXPECT_EQ(rideIndex, 0);
  ASSERT_TRUE(service.CurrentPlayerData);
  // The ride is played on an object separate from the list's record, even when there was no file
  // to load.
  EXPECT_NE(service.CurrentPlayerData, service.RunTimeSaveGameData().playerDataPerRide[0]);
}

TEST_F(PlayerServiceTest, ACheckpointWritesEveryRecordWholeAndTheNextStartContinuesFromIt) {
  PlayerService& service = Start();
  service.OnNewGame();
  // Cleared so that the check for an empty log below covers the save alone and not the start or
  // the new game.
  world.log().Clear();
  service.SetGlobalChoice("metTheDriver", 3);
  bool calledBack = false;
  service.WriteSaveGameAtCheckpoint(std::string("AtTheFarm"), [&] { calledBack = true; }, true);
  EXPECT_TRUE(calledBack);
  EXPECT_TRUE(service.CanContinue());
  // Each file begins with the three-byte UTF-8 mark and the XML declaration. An absent file gives
  // "<missing>" and so fails here under its key.
  for (const auto& key : RECORD_KEYS) EXPECT_TRUE(Stored(key).starts_with("\xEF\xBB\xBF<?xml")) << key;
  EXPECT_TRUE(Stored("playerStats_Ride1").find("<checkpointName>AtTheFarm</checkpointName>") != std::string::npos);
  EXPECT_TRUE(Stored("SaveMetaData").find("<isGameStarted>true</isGameStarted>") != std::string::npos);
  EXPECT_TRUE(Stored("SaveMetaData").find("<gamecenterID>Unknown</gamecenterID>") != std::string::npos);
  EXPECT_TRUE(Stored("SaveMetaData").find("<deviceID>Headless</deviceID>") != std::string::npos);
  EXPECT_TRUE(world.log().entries.empty());

  // The next start reads it back and "continue" plays ride 1 from the checkpoint.
  NewRun();
  PlayerService& again = Start();
  EXPECT_TRUE(again.RunTimeSaveGameData().isLoadedSavegame);
  EXPECT_TRUE(again.CanContinue());
  EXPECT_EQ(again.GetGlobalChoice("metTheDriver"), 3);
  EXPECT_EQ(again.GetGlobalChoice("e"), 0);
  again.OnContinue();
  ASSERT_TRUE(again.CurrentPlayerData);
  EXPECT_EQ(again.CurrentPlayerData->checkpointName, "AtTheFarm");
  // Comes from the last argument of the checkpoint write made before the restart.
  EXPECT_TRUE(again.CurrentPlayerData->whiteFade);
  EXPECT_EQ(again.RunTimeSaveGameData().saveMetaData->uuid, PlayerService::uuid);
}

TEST_F(PlayerServiceTest, FinishingARideUnlocksTheNextAReplayChangesNothingAndTheLastRollsTheCredits) {
  PlayerService& service = Start();
  service.OnNewGame();
  service.FinishRide(1);
  service.OnContinue();
  EXPECT_EQ(loads.back(), "Ride2");
  // A checkpoint is planted in the record of ride 3 (index 2), so that unlocking the ride can be
  // seen to replace that record.
  service.RunTimeSaveGameData().playerDataPerRide[2]->checkpointName = "Halfway";
  const auto ride3 = service.RunTimeSaveGameData().playerDataPerRide[2];

  service.FinishRide(2);
  EXPECT_EQ(service.UnlockedRides(), 2);
  EXPECT_EQ(service.ContinueRide, 3);
  EXPECT_TRUE(service.hasJustFinishedRide);
  // Finishing ride 2 puts a fresh object in the place of ride 3's record, so the new ride starts
  // without the planted checkpoint.
  EXPECT_NE(service.RunTimeSaveGameData().playerDataPerRide[2], ride3);
  EXPECT_FALSE(service.RunTimeSaveGameData().playerDataPerRide[2]->checkpointName);
  EXPECT_NE(Stored("SaveMetaData").find("<numRidesUnlocked>2</numRidesUnlocked>"), std::string::npos);

  // The ride just unlocked, chosen from the replay screen, is "continue".
  service.OnReplayRide(3);
  // Ride 3 equals ContinueRide at this point, so playing it is progress and its finish has to
  // count.
  EXPECT_FALSE(service.isReplay);
  EXPECT_EQ(loads.back(), "Ride3");

  // A replay of ride 1 unlocks and writes nothing.
  service.OnReplayRide(1);
  EXPECT_TRUE(service.isReplay);
  // The whole metadata text is kept, so that any write by the replay that changes it shows up
  // below, not just a changed unlock count.
  const std::string meta = Stored("SaveMetaData");
  service.FinishRide(1);
  EXPECT_EQ(service.UnlockedRides(), 2);
  EXPECT_EQ(service.ContinueRide, 3);
  EXPECT_EQ(Stored("SaveMetaData"), meta);

  service.OnContinue();
  // Each finish raises the unlock count by one, from 2 to 5, as each ride played is the one due
  // next.
  for (int ride = 3; ride <= 5; ++ride) {
    service.PlayRide(ride);
    service.FinishRide(ride);
  }
  EXPECT_TRUE(service.showCredits);
  // With 5 of 5 rides finished there is no ride 6 to offer, so the number falls back to 0 and the
  // index to -1.
  EXPECT_EQ(service.ContinueRide, 0);
  EXPECT_EQ(service.CurrentRide(), 0);
  EXPECT_EQ(rideIndex, -1);
  EXPECT_FALSE(service.CanContinue());
  EXPECT_NE(Stored("SaveMetaData").find("<numRidesUnlocked>5</numRidesUnlocked>"), std::string::npos);
}

TEST_F(PlayerServiceTest, RidesOutsideTheListLoadNothingAndTouchNoRecordButStillCallBack) {
  PlayerService& service = Start();
  world.log().Clear();
  // The list holds rides 1 to 5, so 0 and 6 are the nearest numbers outside it on either side.
  service.PlayRide(0);
  service.PlayRide(6);
  EXPECT_TRUE(loads.empty());
  EXPECT_TRUE(world.log().Contains("Unable to load ride <i>0</i>!"));
  EXPECT_TRUE(world.log().Contains("Unable to load ride <i>6</i>!"));

  // A copy of the list, taken before the calls, so that the comparison below would notice a record
  // replaced by any of them.
  const auto records = service.RunTimeSaveGameData().playerDataPerRide;
  world.log().Clear();
  service.FinishRide(9);
  service.ResetRide(0);
  bool calledBack = false;
  service.WriteSaveGameAtCheckpoint(std::string("Nowhere"), [&] { calledBack = true; }, false);  // no ride is current
  EXPECT_TRUE(calledBack);
  // One error for each of the three refused calls: the finish, the reset and the checkpoint.
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 3);
  EXPECT_EQ(service.RunTimeSaveGameData().playerDataPerRide, records);
  EXPECT_EQ(service.UnlockedRides(), 0);
  EXPECT_FALSE(disk.Exists("/data/SaveGames/SaveMetaData.xml"));
}

TEST_F(PlayerServiceTest, TheInstallationsIdentifierIsMadeOnceAndKeptAcrossStarts) {
  Start();
  const std::string first = PlayerService::uuid;
  // The usual text form of a UUID: 32 hexadecimal digits and 4 hyphens, the first hyphen after
  // eight digits.
  EXPECT_EQ(first.size(), 36u);
  EXPECT_EQ(first[8], '-');
  NewRun();
  // The identifier is static and outlives the run. Without clearing it, the comparison below would
  // pass even if nothing had been stored.
  PlayerService::uuid.clear();
  Start();
  EXPECT_EQ(PlayerService::uuid, first);

  NewRun();
  // The static still holds the first identifier here, so this shows that the stored preference
  // wins, and that it is taken as it stands even when it is not in UUID form.
  engine::PlayerPrefs::SetString("UUID", "given");
  Start();
  EXPECT_EQ(PlayerService::uuid, "given");
}

TEST_F(PlayerServiceTest, InVrARideStartsAfterTheFadeAndASecondRequestMeanwhileIsRefused) {
  PlayerService& service = Start();
  Roadmoor::VR::OXR::enabled = true;
  world.log().Clear();
  service.PlayRide(2);
  service.PlayRide(1);
  // One fade only: the refused request must not start another.
  EXPECT_EQ(fades, std::vector<float>{0.2f});
  EXPECT_TRUE(world.log().Contains("Ride <i>2</i> is still being started: ride <i>1</i> is not played"));
  world.Step();
  EXPECT_TRUE(loads.empty());
  // Longer than the fade of 0.2 seconds, so the wait is over and the ride loads; the single frame
  // before was too short.
  world.StepSeconds(0.25);
  EXPECT_EQ(loads, std::vector<std::string>{"Ride2"});
  EXPECT_EQ(service.CurrentRide(), 2);
  service.PlayRide(3);  // the wait is over: a new request is taken
  world.StepSeconds(0.25);
  EXPECT_EQ(loads, (std::vector<std::string>{"Ride2", "Ride3"}));
}

TEST_F(PlayerServiceTest, ADamagedRecordStartsFromItsDefaultAloneAndAnUnlockOutOfRangeIsClamped) {
  {
    PlayerService& service = Start();
    service.OnNewGame();
    service.WriteSaveGameAtCheckpoint(std::string("AtTheFarm"), nullptr, false);
  }
  // Cut off in the middle of an element and with a value that is no boolean, so this record can't
  // be read.
  ASSERT_TRUE(disk.WriteAtomic(RideFile("playerStats_Ride1"), "\xEF\xBB\xBF<PlayerData><whiteFade>maybe"));
  std::string meta = Stored("SaveMetaData");
  // The 20 characters are the 18 of the opening tag plus the digit and the next bracket. If the
  // text isn't found, replace throws and the test fails.
  meta.replace(meta.find("<numRidesUnlocked>0<"), 20, "<numRidesUnlocked>9<");
  ASSERT_TRUE(disk.WriteAtomic(RideFile("SaveMetaData"), meta));
  NewRun();
  world.log().Clear();
  PlayerService& service = Start();
  EXPECT_TRUE(world.log().Contains("Object of type PlayerData couldn´t be deserialized"));
  EXPECT_TRUE(world.log().Contains("The save game unlocks 9 rides of 5, using 5"));
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 2);  // the reader's reason, then the fixed line
  EXPECT_EQ(world.log().Count(engine::LogLevel::Warning), 1);
  EXPECT_EQ(service.UnlockedRides(), 5);
  // The clamped count says that all 5 rides are finished, which leaves nothing to continue.
  EXPECT_EQ(service.ContinueRide, 0);
  EXPECT_FALSE(service.RunTimeSaveGameData().playerDataPerRide[0]->checkpointName);
  // The metadata still comes from its file: the damaged ride record does not reset the others.
  EXPECT_TRUE(service.RunTimeSaveGameData().saveMetaData->isGameStarted);
}

// A crash or failure at any write, fsync or rename of a checkpoint save leaves every record
// as it was before or as the save wrote it; the next start reads and plays.
TEST_F(PlayerServiceTest, ACrashAtAnyStepOfACheckpointSaveLeavesEachRecordOldOrNew) {
  // A frozen clock and a fixed identifier make the same save give the same text in every round,
  // which the comparison with oldTexts and newTexts relies on.
  engine::FixedClock frozen(engine::SystemTime(std::chrono::seconds(1'709'290'800)));
  const auto save = [&](PlayerService& service, const char* checkpoint, int choice) {
    service.SetGlobalChoice("metTheDriver", choice);
    service.WriteSaveGameAtCheckpoint(std::string(checkpoint), nullptr, false);
  };
  // Reference texts from an undisturbed run: the records after the first save and after the
  // second.
  std::map<std::string, std::string> oldTexts, newTexts;
  engine::PlayerPrefs::SetString("UUID", "one-installation");
  {
    PlayerService& service = Start();
    service.OnNewGame();
    save(service, "First", 1);
    for (const auto& key : RECORD_KEYS) oldTexts[key] = Stored(key);
    save(service, "Second", 2);
    for (const auto& key : RECORD_KEYS) newTexts[key] = Stored(key);
  }
  // Four steps for each of the 7 records give 28 places for a fault, each tried once as a crash
  // and once as a failure.
  const int steps = 4 * static_cast<int>(RECORD_KEYS.size());
  for (const auto mode : {FileFault::Mode::Crash, FileFault::Mode::Fail}) {
    for (int step = 1; step <= steps; ++step) {
      SCOPED_TRACE(::testing::Message() << (mode == FileFault::Mode::Crash ? "crash" : "failure") << " at " << step);
      // Assigned in place, because the application is configured with this object's address. The
      // new disk is empty, so the identifier has to be set again after NewRun.
      disk = engine::testing::CrashingFileSystem();
      NewRun();
      engine::PlayerPrefs::SetString("UUID", "one-installation");
      {
        PlayerService& service = Start();
        service.OnNewGame();
        save(service, "First", 1);
        // Armed only after the first save, so the steps counted are those of the second and a
        // complete old state is already on the disk.
        disk.Inject({.mode = mode, .nth = step});
        save(service, "Second", 2);
      }
      // If the save got through without hitting the fault, the machine goes down right after it,
      // so that a round in crash mode always ends in a crash.
      if (mode == FileFault::Mode::Crash && !disk.down()) disk.Crash();
      disk.Reboot();
      for (const auto& key : RECORD_KEYS)
        EXPECT_THAT(Stored(key), ::testing::AnyOf(oldTexts[key], newTexts[key])) << key;
      NewRun();
      // The fixture's list keeps growing over the rounds, and OnNewGame has added to it in this
      // one.
      loads.clear();
      PlayerService& next = Start();
      EXPECT_TRUE(next.RunTimeSaveGameData().isLoadedSavegame);
      next.OnContinue();
      EXPECT_EQ(loads, std::vector<std::string>{"Ride1"});
      ASSERT_TRUE(next.CurrentPlayerData);
      // A record without a checkpoint name would give an empty string, which matches neither and
      // fails.
      EXPECT_THAT(next.CurrentPlayerData->checkpointName.value_or(""), ::testing::AnyOf("First", "Second"));
    }
  }
}

}  // namespace
}  // namespace savegame_testing
