/*
 * Checks on the real disk that an atomic write replaces a file completely, and that failures name
 * the system's reason. Each test works in its own temporary folder and ends by listing it, which
 * would reveal leftover temporary files.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/app/RealFileSystem.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(RealFileSystem, WriteAtomicReplacesTheWholeFileAndLeavesOnlyIt) {
  testing::TempFolder folder;
  RealFileSystem& fs = RealFileSystem::Shared();
  const Path file = folder.path() / "prefs.json";

  // The longer text goes first, so that overwriting in place without truncating would leave its
  // tail behind "short".
  ASSERT_TRUE(fs.WriteAtomic(file, "a much longer first version"));
  ASSERT_TRUE(fs.WriteAtomic(file, "short"));

  std::string error;
  EXPECT_EQ(fs.ReadAll(file, error), "short");
  EXPECT_THAT(fs.List(folder.path()), ElementsAre("prefs.json"));
}

TEST(RealFileSystem, FailuresCarryThePathAndTheSystemsReason) {
  testing::TempFolder folder;
  RealFileSystem& fs = RealFileSystem::Shared();
  const Path missing = folder.path() / "missing.json";
  // A plain file used as a parent folder further down, to provoke "Not a directory".
  const Path blocker = folder.path() / "plain-file";
  ASSERT_TRUE(fs.WriteAtomic(blocker, "x"));

  std::string error;
  EXPECT_EQ(fs.ReadAll(missing, error), std::nullopt);
  EXPECT_THAT(error, HasSubstr(missing.string()));
  EXPECT_THAT(error, HasSubstr("No such file or directory"));

  EXPECT_THAT(fs.CreateDirectories(blocker / "sub").error, HasSubstr("Not a directory"));
  EXPECT_THAT(fs.WriteAtomic(folder.path() / "no-such-folder" / "f", "x").error,
              HasSubstr("No such file or directory"));
  EXPECT_THAT(fs.List(folder.path()), ElementsAre("plain-file"));
}

}  // namespace
}  // namespace engine
