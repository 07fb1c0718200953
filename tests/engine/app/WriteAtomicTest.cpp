// The promise every player-owned file rests on: whatever step of a replace the machine
// dies at, or whichever step fails, the file reads as the old record or the new one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/app/testing/CrashingFileSystem.h"

namespace engine::testing {
namespace {

using ::testing::AnyOf;
using ::testing::Eq;

const Path kRecord = "/data/save.xml";
const Path kNeighbour = "/data/settings.xml";
const std::string kOld = "<save chapter=\"1\" note=\"the old record, long enough to tear\"/>";
const std::string kNew = "<save chapter=\"2\" note=\"the new record, longer than the old one was\"/>";
const std::string kNeighbourText = "<settings volume=\"0.8\"/>";

// A disk holding the old record and a neighbour, both durably written.
void Prepare(CrashingFileSystem& fs) {
  ASSERT_TRUE(fs.CreateDirectories("/data"));
  ASSERT_TRUE(fs.WriteAtomic(kRecord, kOld));
  ASSERT_TRUE(fs.WriteAtomic(kNeighbour, kNeighbourText));
}

std::string Read(CrashingFileSystem& fs, const Path& path) {
  std::string error;
  return fs.ReadAll(path, error).value_or("<missing: " + error + ">");
}

TEST(WriteAtomic, CrashOrFailureAtAnyStepLeavesTheOldRecordOrTheNew) {
  const int stepsPerReplace = [] {
    CrashingFileSystem fs;
    Prepare(fs);
    const int before = fs.steps();
    EXPECT_TRUE(fs.WriteAtomic(kRecord, kNew));
    return fs.steps() - before;
  }();
  ASSERT_GE(stepsPerReplace, 4) << "write, fsync, rename and folder fsync";

  for (const auto mode : {FileFault::Mode::Crash, FileFault::Mode::Fail}) {
    // The step after the last one is a crash right after the replace reported success.
    for (int step = 1; step <= stepsPerReplace + 1; ++step) {
      SCOPED_TRACE(::testing::Message()
                   << (mode == FileFault::Mode::Crash ? "crash" : "failure") << " at step " << step);
      CrashingFileSystem fs;
      Prepare(fs);
      fs.Inject({.mode = mode, .nth = step});

      const FileStatus status = fs.WriteAtomic(kRecord, kNew);
      if (mode == FileFault::Mode::Crash && !fs.down()) fs.Crash();
      fs.Reboot();

      const std::string record = Read(fs, kRecord);
      EXPECT_THAT(record, AnyOf(Eq(kOld), Eq(kNew)));
      if (status) {
        EXPECT_EQ(record, kNew) << "reported as written, so it must survive";
      } else {
        EXPECT_FALSE(status.error.empty());
      }
      EXPECT_EQ(Read(fs, kNeighbour), kNeighbourText);
    }
  }
}

TEST(WriteAtomic, FailedReplaceLeavesNoTemporaryFileBehind) {
  CrashingFileSystem fs;
  Prepare(fs);
  fs.Inject({.step = FileStep::Rename, .reason = "No space left on device"});

  const FileStatus status = fs.WriteAtomic(kRecord, kNew);

  EXPECT_THAT(status.error, ::testing::HasSubstr("No space left on device"));
  EXPECT_THAT(fs.List("/data"), ::testing::ElementsAre("save.xml", "settings.xml"));
}

}  // namespace
}  // namespace engine::testing
