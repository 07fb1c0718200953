#include <gtest/gtest.h>

#include "engine/app/PlayerPrefs.h"
#include "engine/app/testing/CrashingFileSystem.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// A run of the game: the front end configures the application for it.
void StartRun(FileSystem& disk) {
  std::string error;
  ASSERT_TRUE(Application::Configure(
      {.commandLine = {"roadmoor", "--data-dir", "/home/p/.roadmoor"}, .fileSystem = &disk}, error))
      << error;
}

TEST(PlayerPrefs, ReachTheNextRunThroughTheDataFolder) {
  testing::CrashingFileSystem disk;
  StartRun(disk);
  PlayerPrefs::SetString("language", "fr");
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::SetString("language", "de");  // never saved

  StartRun(disk);

  EXPECT_EQ(PlayerPrefs::GetString("language"), "fr");
  EXPECT_TRUE(disk.Exists("/home/p/.roadmoor/prefs.json"));
}

}  // namespace
}  // namespace engine
