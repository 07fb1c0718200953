/*
 * Exercises PreferenceStore on a simulated disk that can lose power or refuse a chosen step.
 * Changes stay in memory until Save, so the tests reopen the file with a second store to see what
 * really reached the disk. Problems with the file are reported to the log, whose errors are
 * counted along with the values.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include "engine/app/PreferenceStore.h"
#include "engine/app/testing/CrashingFileSystem.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using testing::CrashingFileSystem;
using testing::FileStep;
using ::testing::HasSubstr;

const Path kFile = "/data/prefs.json";

class PreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(disk.CreateDirectories("/data")); }

  // A store as a freshly started process sees it.
  PreferenceStore Restart() { return PreferenceStore(disk, kFile); }

  CrashingFileSystem disk;
  CaptureSink log;
};

TEST_F(PreferenceStoreTest, SavedValuesSurviveARestartWithTheirKinds) {
  {
    PreferenceStore prefs = Restart();
    // The magnitude of INT_MIN does not fit in an int, so code that reads the digits first and
    // negates them afterwards would overflow.
    prefs.SetInt("lowest", INT_MIN);
    prefs.SetInt("chapter", 3);
    prefs.SetFloat("volume", 0.1f);
    // A float without a fraction must still come back as a float and not turn into an int in the
    // file.
    prefs.SetFloat("whole", 2.0f);
    prefs.SetString("name", "Zoë \"the driver\"\n");
    prefs.SetString("empty", "");
    prefs.SetInt("gone", 1);
    prefs.DeleteKey("gone");
    ASSERT_TRUE(prefs.Save());
    prefs.SetInt("chapter", 4);  // not saved
  }
  disk.Crash();  // a power cut after Save returned keeps what it saved
  disk.Reboot();

  PreferenceStore prefs = Restart();
  EXPECT_EQ(prefs.GetInt("lowest"), INT_MIN);
  EXPECT_EQ(prefs.GetInt("chapter"), 3);
  EXPECT_EQ(prefs.GetFloat("volume"), 0.1f);
  EXPECT_EQ(prefs.GetFloat("whole"), 2.0f);
  EXPECT_EQ(prefs.GetString("name"), "Zoë \"the driver\"\n");
  // HasKey shows that the empty string was stored and not dropped.
  EXPECT_TRUE(prefs.HasKey("empty"));
  EXPECT_FALSE(prefs.HasKey("gone"));
  // Another kind than the one stored reads as the default, before and after a restart.
  EXPECT_EQ(prefs.GetInt("whole", -1), -1);
  EXPECT_EQ(prefs.GetFloat("chapter", -1.0f), -1.0f);
  EXPECT_EQ(prefs.GetString("chapter", "none"), "none");
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(PreferenceStoreTest, DeleteAllIsKeptOnceSaved) {
  PreferenceStore first = Restart();
  first.SetInt("chapter", 3);
  // Saved once with the key, so the second Save has to remove it from an existing file.
  ASSERT_TRUE(first.Save());
  first.DeleteAll();
  ASSERT_TRUE(first.Save());

  EXPECT_FALSE(Restart().HasKey("chapter"));
}

TEST_F(PreferenceStoreTest, FailedRenameKeepsThePreviousFileAndReportsWhy) {
  PreferenceStore prefs = Restart();
  prefs.SetInt("chapter", 1);
  ASSERT_TRUE(prefs.Save());
  prefs.SetInt("chapter", 2);
  // The fault strikes one rename only; the second Save below succeeds without anything being
  // cleared.
  disk.Inject({.step = FileStep::Rename, .reason = "No space left on device"});

  EXPECT_FALSE(prefs.Save());

  ASSERT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_THAT(log.entries.back().message, HasSubstr("No space left on device"));
  // A new store reads the disk, which still has 1, while prefs holds 2 in memory.
  EXPECT_EQ(Restart().GetInt("chapter"), 1);
  // The change is still in memory, and the next Save that can write keeps it.
  EXPECT_TRUE(prefs.Save());
  EXPECT_EQ(Restart().GetInt("chapter"), 2);
}

TEST_F(PreferenceStoreTest, DamagedFileIsReportedOnceAndTheStoreStartsEmpty) {
  // In order: an empty file, an object cut short, a root that is no object, a value of an
  // unsupported kind, and three numbers out of range. 99999999999 exceeds the int maximum of
  // 2147483647, 18446744073709551615 is 2^64 − 1 and would become −1 if simply narrowed, and 1e999
  // is too large for a double.
  const char* damaged[] = {"", "{\"chapter\": 3", "[1, 2]", "{\"chapter\": [3]}",
                           "{\"chapter\": 99999999999}", "{\"chapter\": 18446744073709551615}",
                           "{\"chapter\": 1e999}"};
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    // The log is shared by all rows, so without this the count of one would fail from the second
    // row on.
    log.Clear();
    ASSERT_TRUE(disk.WriteAtomic(kFile, text));

    PreferenceStore prefs = Restart();
    EXPECT_FALSE(prefs.HasKey("chapter"));
    EXPECT_EQ(prefs.GetInt("chapter", 7), 7);

    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_THAT(log.entries.back().message, HasSubstr(kFile.string()));
    // Saving over it gives a good file again.
    prefs.SetInt("chapter", 5);
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(Restart().GetInt("chapter"), 5);
    // Still one: neither the Save nor the reopening of the repaired file added an error.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
  }
}

TEST_F(PreferenceStoreTest, StoreWithoutAFileRefusesToSave) {
  PreferenceStore prefs(disk, Path());
  prefs.SetInt("chapter", 1);

  EXPECT_FALSE(prefs.Save());
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  // Only the folder made in SetUp is there, so the refused Save left no stray file.
  EXPECT_THAT(disk.List("/"), ::testing::ElementsAre("data"));
}

}  // namespace
}  // namespace engine
