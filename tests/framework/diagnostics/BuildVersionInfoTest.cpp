/*
 * Checks that the build version is read from a UTF-16 file below the content folder and that a
 * missing file gives a warning and empty text.
 */
#include "framework/diagnostics/BuildVersionInfo.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/app/Application.h"
#include "engine/testing/HeadlessWorld.h"
#include "tests/engine/app/TempFolder.h"

namespace {

using Tarnwick::Debugging::BuildVersionInfo;

class BuildVersionFile : public ::testing::Test {
 protected:
  // Creates the folder but not the file, so each test starts from the missing-file state.
  void SetUp() override {
    std::filesystem::create_directories(content.path() / "StreamingAssets");
    std::string error;
    ASSERT_TRUE(engine::Application::Configure(
        {.commandLine = {"roadmoor", "--data-dir", data.path().string()}, .contentPath = content.path()}, error))
        << error;
  }
  engine::testing::TempFolder content, data;
  engine::testing::HeadlessWorld world;
};

TEST_F(BuildVersionFile, ReadsTheWholeUtf16Text) {
  using namespace std::string_literals;
  ASSERT_EQ(BuildVersionInfo::BuildVersionPath(), content.path() / "StreamingAssets" / "build_version.txt");
  // The `s` suffix keeps the embedded zero bytes, at the first of which a plain literal would end.
  // FF FE is the little-endian byte order mark and must not appear in the result; E9 00 comes back
  // as U+00E9 in UTF-8.
  std::ofstream(BuildVersionInfo::BuildVersionPath(), std::ios::binary)
      << "\xFF\xFE" "I\0d\0:\0\n\0C\0:\0 \0\xE9\0"s;
  EXPECT_EQ(BuildVersionInfo::ReadBuildVersion(), "Id:\nC: \u00E9");
  EXPECT_TRUE(world.log().entries.empty());
}

TEST_F(BuildVersionFile, MissingFileWarnsAndGivesEmptyText) {
  EXPECT_EQ(BuildVersionInfo::ReadBuildVersion(), "");
  ASSERT_EQ(world.log().entries.size(), 1u);
  EXPECT_EQ(world.log().entries[0].level, engine::LogLevel::Warning);
  EXPECT_EQ(world.log().entries[0].message, "No build version information available!");
}

}  // namespace
