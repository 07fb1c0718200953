/*
 * Checks how Application::Configure turns a command line, the environment and a file system into
 * settings that are read back through static calls. Those settings outlast a single Configure, so
 * a later call either replaces them or, when it fails, leaves them alone. Tests that read settings
 * therefore configure first, mostly on a simulated disk; the real disk serves where the system's
 * own error text matters. The last test follows focus and quit requests from Application into a
 * running world.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "TempFolder.h"
#include "engine/app/Application.h"
#include "engine/app/RealFileSystem.h"
#include "engine/app/Screen.h"
#include "engine/app/testing/CrashingFileSystem.h"
#include "engine/testing/HeadlessWorld.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// Sets or clears an environment variable for one test and puts it back afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    // The old value is copied before Set runs, because setenv may invalidate the pointer getenv
    // returned. A null result leaves old_ empty, and the destructor then removes the variable
    // again.
    if (const char* old = std::getenv(name)) old_ = old;
    Set(value);
  }
  ~ScopedEnv() { Set(old_); }
  // A copy would restore the variable a second time, possibly after someone else had set it.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // An empty optional removes the variable, while an empty string sets it to nothing; the
  // environment test below depends on the difference.
  void Set(const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name_, value->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // Only the pointer is kept, so the name must outlive this object; the tests pass string
  // literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(Application, PersistentDataFolderComesFromTheCommandLineThenXdgThenHome) {
  struct Case {
    std::vector<std::string> args;
    std::optional<std::string> xdg, home;
    Path expected;
  };
  // The rows run from the strongest source to the weakest. The folder given with --data-dir is
  // used as it stands, while the other two sources get the program's name appended. A relative
  // XDG_DATA_HOME is passed over just like an unset one.
  const Case cases[] = {
      {{"roadmoor", "--data-dir", "/saves/here"}, "/xdg", "/home/p", "/saves/here"},
      {{"roadmoor"}, "/xdg", "/home/p", "/xdg/roadmoor"},
      {{"roadmoor"}, "relative/xdg", "/home/p", "/home/p/.local/share/roadmoor"},
      {{"roadmoor"}, std::nullopt, "/home/p", "/home/p/.local/share/roadmoor"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected.string());
    // Both guards last for one pass of the loop, so each row's environment is undone before the
    // next, and they are in place before Configure runs.
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    testing::CrashingFileSystem disk;
    std::string error;

    ASSERT_TRUE(Application::Configure({.commandLine = c.args, .fileSystem = &disk}, error)) << error;

    EXPECT_EQ(Application::persistentDataPath(), c.expected);
    EXPECT_TRUE(disk.Exists(c.expected)) << "made on Configure";
  }
}

TEST(Application, EnvironmentVariablesComeFromTheProcessUnlessTheConfigurationReplacesThem) {
  ScopedEnv set("ROADMOOR_TEST_VARIABLE", "from the process");
  ScopedEnv empty("ROADMOOR_TEST_EMPTY", "");
  ScopedEnv unset("ROADMOOR_TEST_UNSET", std::nullopt);
  testing::CrashingFileSystem disk;
  std::string error;
  ASSERT_TRUE(Application::Configure({.commandLine = {"roadmoor", "--data-dir", "/d"}, .fileSystem = &disk}, error));
  EXPECT_EQ(Application::GetEnvironmentVariable("ROADMOOR_TEST_VARIABLE"), "from the process");
  EXPECT_EQ(Application::GetEnvironmentVariable("ROADMOOR_TEST_EMPTY"), "") << "set, though empty";
  EXPECT_EQ(Application::GetEnvironmentVariable("ROADMOOR_TEST_UNSET"), std::nullopt);

  // The given map stands for the entire environment: a name in it is found although the process
  // has it unset, and a name set only in the process is no longer found.
  ASSERT_TRUE(Application::Configure({.commandLine = {"roadmoor", "--data-dir", "/d"},
                                      .fileSystem = &disk,
                                      .environment = std::map<std::string, std::string>{{"ROADMOOR_TEST_UNSET", "x"}}},
                                     error));
  EXPECT_EQ(Application::GetEnvironmentVariable("ROADMOOR_TEST_UNSET"), "x");
  EXPECT_EQ(Application::GetEnvironmentVariable("ROADMOOR_TEST_VARIABLE"), std::nullopt) << "the whole environment is replaced";
}

TEST(Application, FolderThatCannotBeCreatedIsOneClearErrorAndNothingElseIsWritten) {
  testing::TempFolder folder;
  // A plain file standing where a folder is needed makes creation below it fail whatever rights
  // the user running the test has.
  const Path blocker = folder.path() / "a-file";
  ASSERT_TRUE(RealFileSystem::Shared().WriteAtomic(blocker, ""));
  // Points at a folder that could be used, so a silent fallback to it would show up as an extra
  // entry in the listing below.
  ScopedEnv xdg("XDG_DATA_HOME", folder.path().string());
  // An earlier, successful configuration gives the failing one something to preserve.
  testing::CrashingFileSystem earlierDisk;
  std::string error;
  ASSERT_TRUE(Application::Configure(
      {.commandLine = {"roadmoor", "--data-dir", "/previous"}, .fileSystem = &earlierDisk}, error));

  // No file system is named here, unlike in the other configurations, and the blocker exists on
  // the real disk only.
  EXPECT_FALSE(Application::Configure(
      {.commandLine = {"roadmoor", "--data-dir", (blocker / "saves").string()}}, error));

  EXPECT_THAT(error, HasSubstr((blocker / "saves").string()));
  EXPECT_THAT(error, HasSubstr("Not a directory"));
  // The message has to fit on one line.
  EXPECT_EQ(error.find('\n'), std::string::npos);
  EXPECT_THAT(RealFileSystem::Shared().List(folder.path()), ElementsAre("a-file")) << "no fallback folder";
  EXPECT_EQ(Application::persistentDataPath(), "/previous") << "the earlier settings stay";
}

TEST(Application, ReadsItsOptionsAndPassesEveryArgumentOn) {
  testing::CrashingFileSystem disk;
  const std::vector<std::string> args = {"roadmoor",     "noVR",  "--screen-width", "800", "--frames", "10",
                                         "--screen-dpi", "160.5", "--data-dir",     "/d",  "--headset"};
  std::string error;

  ASSERT_TRUE(Application::Configure(
      {.commandLine = args, .contentPath = "/game/content", .fileSystem = &disk}, error))
      << error;

  // The full list comes back in order, including the options Configure used itself and words such
  // as "noVR".
  EXPECT_THAT(Application::GetCommandLineArgs(), ElementsAreArray(args));
  EXPECT_EQ(Screen::width(), 800);
  // No height was given, so this is the default standing beside a width that was set.
  EXPECT_EQ(Screen::height(), 1080);
  // 160.5 has an exact float value, so plain equality is enough.
  EXPECT_EQ(Screen::dpi(), 160.5f);
  EXPECT_TRUE(Application::device().headsetPresent);
  EXPECT_EQ(Application::streamingAssetsPath(), "/game/content/StreamingAssets");
  EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
}

TEST(Application, MalformedOptionIsRefusedWithItsName) {
  // In order: no number at all, zero, a negative number, text after the digits, and a missing
  // value. The option must stay at index 1, since the trace and the expected message both take it
  // from there.
  const std::vector<std::vector<std::string>> bad = {
      {"roadmoor", "--screen-width", "wide"},
      {"roadmoor", "--screen-height", "0"},
      {"roadmoor", "--screen-dpi", "-3"},
      {"roadmoor", "--screen-width", "80px"},
      {"roadmoor", "--data-dir"},
  };
  for (const auto& args : bad) {
    SCOPED_TRACE(args[1]);
    testing::CrashingFileSystem disk;
    std::string error;
    EXPECT_FALSE(Application::Configure({.commandLine = args, .fileSystem = &disk}, error));
    EXPECT_THAT(error, HasSubstr(args[1]));
  }
}

TEST(Application, FocusAndQuitReachTheWorld) {
  struct FocusRecorder : Component {
    std::vector<bool> seen;
    void OnApplicationFocus(bool hasFocus) override { seen.push_back(hasFocus); }
  };
  testing::HeadlessWorld headless;
  auto& recorder = headless.CreateWith<FocusRecorder>("recorder");

  Application::SetFocus(false);
  EXPECT_FALSE(Application::isFocused());
  Application::SetFocus(true);
  // Exactly two entries, so creating the component did not itself deliver a focus call.
  EXPECT_THAT(recorder.seen, ElementsAre(false, true));

  Application::Quit();
  EXPECT_FALSE(headless.world().quitRequested()) << "the frame finishes first";
  // The request reaches the world in the course of a step, which is why the flag is false before
  // this line and true after it.
  headless.Step();
  EXPECT_TRUE(headless.world().quitRequested());
}

}  // namespace
}  // namespace engine
