/*
 * Checks how EachKeyOneFilePersister maps a key to a file and what its back ends keep. Text goes
 * from a record through the persister to its fileSystem, and for the stream back end on to a fake
 * disk, which the tests also read directly. The fixture points Application at that disk before a
 * persister is made, since the folders come from there. One test breaks off a write at successive
 * steps and restarts the disk to see which text survived. The null and preference back ends and
 * the name cleaning in IOUtils follow.
 */
#include "framework/persistence/EachKeyOneFilePersister.h"

#include <gmock/gmock.h>
#include <filesystem>
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/PreferenceStore.h"
#include "engine/app/testing/CrashingFileSystem.h"
#include "engine/testing/HeadlessWorld.h"
#include "framework/persistence/IOUtils.h"
#include "framework/persistence/NullFileSystem.h"
#include "framework/persistence/PreferenceStoreFileSystem.h"
#include "framework/persistence/StreamFileSystem.h"
#include "tests/framework/persistence/SampleRecord.h"

namespace Tarnwick::Persistence {
namespace {

using engine::testing::CrashingFileSystem;
using engine::testing::FileFault;
using storage_samples::SampleRecord;
using Type = EachKeyOneFilePersister::FileSystemType;

// The UTF-8 byte-order mark. It stands in the file but not in what Read returns, so raw
// comparisons add it and the others do not.
constexpr std::string_view BOM = "\xEF\xBB\xBF";

// Reads past the persister, straight from the disk. The marker text tells an absent file from an
// empty one.
std::string Raw(CrashingFileSystem& fs, const engine::Path& path) {
  std::string error;
  return fs.ReadAll(path, error).value_or("<missing>");
}

// A device whose disk is the fake: content in /content, the player's data in /data.
class PersisterTest : public ::testing::Test {
 protected:
  // This body runs after disk and world are built, so Configure receives the address of a living
  // disk.
  PersisterTest() {
    std::string error;
    EXPECT_TRUE(engine::Application::Configure(
        {.commandLine = {"roadmoor", "--data-dir", "/data"}, .contentPath = "/content", .fileSystem = &disk}, error))
        << error;
  }
  ~PersisterTest() override {
    // Off the fake disk before it goes, onto a folder that exists anyway.
    std::string error;
    (void)engine::Application::Configure(
        {.commandLine = {"roadmoor", "--data-dir", std::filesystem::temp_directory_path().string()}}, error);
  }

  // Each call adds another node to the same world. With appFolder the files land under /content,
  // without it under /data.
  EachKeyOneFilePersister& MakePersister(Type type = Type::Auto, bool appFolder = true) {
    engine::Node& node = world.CreateNode("Persister");
    node.SetActive(false);  // fields first, as a scene file sets them, then Awake
    auto& persister = node.AddComponent<EachKeyOneFilePersister>();
    persister.fileSystemType = type;
    persister.saveToAppFolder = appFolder;
    node.SetActive(true);
    return persister;
  }

  // Declared before world so that it is destroyed after it; the persisters in the world write to
  // this disk.
  CrashingFileSystem disk;
  engine::testing::HeadlessWorld world;
};

TEST_F(PersisterTest, ARecordUnderSettingsIsTheFileSaveGamesSettingsXmlWithAByteOrderMark) {
  EachKeyOneFilePersister& persister = MakePersister();
  SampleRecord record;
  record.title = "first";
  record.Write(persister, "settings");

  const std::string raw = Raw(disk, "/content/SaveGames/settings.xml");
  EXPECT_TRUE(raw.starts_with(std::string(BOM) + "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<SampleRecord "));
  EXPECT_EQ(raw.find('\r'), std::string::npos);
  // The bytes after the mark are the serialized text unchanged, with no conversion of line ends.
  EXPECT_EQ(raw.substr(BOM.size()), record.Serialize());
  const auto back = SampleRecord::Read(persister, "settings");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->title, "first");

  // A shorter text replaces the longer one whole.
  persister.Write("settings", "short");
  EXPECT_EQ(persister.Read("settings"), "short");
  EXPECT_EQ(Raw(disk, "/content/SaveGames/settings.xml"), std::string(BOM) + "short");

  EachKeyOneFilePersister& toData = MakePersister(Type::StreamFileSystem, false);
  toData.Write("SaveMetaData", "meta");
  EXPECT_EQ(Raw(disk, "/data/SaveGames/SaveMetaData.xml"), std::string(BOM) + "meta");
  toData.Delete("SaveMetaData");
  EXPECT_FALSE(disk.Exists("/data/SaveGames/SaveMetaData.xml"));
  EXPECT_TRUE(world.log().entries.empty());
}

TEST_F(PersisterTest, AKeyNeverWrittenReadsEmptyAndSilently) {
  EachKeyOneFilePersister& persister = MakePersister();
  // A missing file shows in getLastError but is not logged: for a key not yet saved this is the
  // normal case. The empty text then gives no record.
  EXPECT_EQ(persister.Read("playerStats_global"), "");
  EXPECT_TRUE(persister.fileSystem->getLastError());
  EXPECT_FALSE(SampleRecord::Read(persister, "playerStats_global"));
  EXPECT_TRUE(world.log().entries.empty());
}

TEST_F(PersisterTest, ACrashOrFailureAtAnyStepOfAWriteLeavesTheOldRecordOrTheNewAndItsNeighbour) {
  SampleRecord oldRecord, newRecord, neighbour;
  oldRecord.title = "old";
  newRecord.title = "new, and longer than the old one was";
  neighbour.title = "neighbour";
  constexpr int STEPS = 4;  // write, fsync, rename, folder fsync
  for (const auto mode : {FileFault::Mode::Crash, FileFault::Mode::Fail}) {
    // The extra round, step 5, lies past the last disk operation, so it covers a write that runs
    // to its end.
    for (int step = 1; step <= STEPS + 1; ++step) {
      SCOPED_TRACE(::testing::Message() << (mode == FileFault::Mode::Crash ? "crash" : "failure") << " at " << step);
      // Assigns a new state to the same object, so the pointer held by Application stays valid.
      // The new disk is empty, which is why /data is made again.
      disk = CrashingFileSystem();
      ASSERT_TRUE(disk.CreateDirectories("/data"));
      EachKeyOneFilePersister& persister = MakePersister();
      oldRecord.Write(persister, "settings");
      neighbour.Write(persister, "SaveMetaData");
      world.log().Clear();

      // Set after both setup writes, so that the fault falls in the write under test.
      disk.Inject({.mode = mode, .nth = step});
      newRecord.Write(persister, "settings");
      // True when the write claimed success.
      const bool reported = !persister.fileSystem->getLastError();
      // In the extra round no fault has struck, so the crash comes now and leaves what had really
      // reached the disk.
      if (mode == FileFault::Mode::Crash && !disk.down()) disk.Crash();
      disk.Reboot();

      const auto read = SampleRecord::Read(persister, "settings");
      // A half-written file would give no record and fail here.
      ASSERT_TRUE(read);
      EXPECT_THAT(read->title, ::testing::AnyOf(oldRecord.title, newRecord.title));
      // A claimed success binds the persister to the new text. After a reported error either text
      // is right: if the rename is done and the folder fsync fails, the new one may already be in
      // place.
      if (reported) {
        EXPECT_EQ(read->title, newRecord.title);
      } else {
        // One line naming the file and the system's reason.
        const auto lines = world.log().Matching("Could not write <i>'/content/SaveGames/settings.xml'</i>: ");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1);
      }
      const auto other = SampleRecord::Read(persister, "SaveMetaData");
      ASSERT_TRUE(other);
      EXPECT_EQ(other->title, neighbour.title);
    }
  }
}

TEST_F(PersisterTest, EachTypeGivesItsBackEnd) {
  const struct {
    Type type;
    const char* backEnd;
  } cases[] = {
      {Type::Auto, "stream"},           {Type::NullFileSystem, "null"},   {Type::StreamFileSystem, "stream"},
      {Type::PreferenceStoreFileSystem, "prefs"}, {Type::NintendoSwitchFS, "null"}, {Type::P31PrefsFS, "null"},
      {Type::iCloudKeyValue, "null"},   {Type::XboxConnectedStorage, "null"},
  };
  // The casts are tried in order, so an object that is both a P31PrefsFS and a
  // PreferenceStoreFileSystem counts as "p31". The table expects "null" even for Type::P31PrefsFS,
  // so that name does not select the class of the same name.
  for (const auto& c : cases) {
    const auto fs = EachKeyOneFilePersister::MakeFileSystem(c.type);
    const char* made = dynamic_cast<StreamFileSystem*>(fs.get())            ? "stream"
                       : dynamic_cast<P31PrefsFS*>(fs.get())                ? "p31"
                       : dynamic_cast<PreferenceStoreFileSystem*>(fs.get()) ? "prefs"
                       : dynamic_cast<NullFileSystem*>(fs.get())            ? "null"
                                                                            : "?";
    EXPECT_STREQ(made, c.backEnd) << static_cast<int>(c.type);
  }
}

TEST_F(PersisterTest, TheNullStoreKeepsNothing) {
  EachKeyOneFilePersister& persister = MakePersister(Type::NullFileSystem);
  // The text is dropped without an error, so a caller cannot learn from getLastError that nothing
  // was kept.
  persister.Write("settings", "text");
  EXPECT_EQ(persister.Read("settings"), "");
  EXPECT_FALSE(persister.fileSystem->getLastError());
  // The base folder plays no part. The slash of "SaveGames/" turns into one underscore and the
  // joint with the file name adds the second.
  EXPECT_EQ(persister.fileSystem->BuildPath("/base", "SaveGames/", "settings.xml"), "NullFS_SaveGames__settings.xml");
}

TEST_F(PersisterTest, PreferenceEntriesAreNamedByFolderAndFileAndEveryWriteCommits) {
  engine::PreferenceStore store(disk, "/data/prefs.json");
  PreferenceStoreFileSystem fs(store);
  const std::string name = fs.BuildPath("/ignored", "SaveGames/", "settings.xml");
  EXPECT_EQ(name, "PreferenceStoreFS_SaveGames__settings.xml");
  EXPECT_EQ(P31PrefsFS(store).BuildPath("/ignored", "a/b/", "k.xml"), "P31PrefsFS_a_b__k.xml");

  fs.WriteFile(name, "<SettingsData />");
  // A second store loaded from the same file sees what was committed, not what the first one holds
  // in memory.
  EXPECT_EQ(engine::PreferenceStore(disk, "/data/prefs.json").GetString(name), "<SettingsData />");
  fs.DeleteFile(name);  // no commit: the stored file still holds it
  EXPECT_EQ(fs.ReadFile(name), "");
  EXPECT_TRUE(fs.getLastError());
  EXPECT_TRUE(engine::PreferenceStore(disk, "/data/prefs.json").HasKey(name));

  // Puts the entry back, so that its removal by the null text can be seen in memory and in the
  // file.
  fs.WriteFile(name, "again");
  fs.WriteFile(name, std::nullopt);  // a null text removes the entry, and commits
  EXPECT_FALSE(fs.FileExists(name));
  EXPECT_EQ(fs.ReadFile(name), "");
  EXPECT_FALSE(engine::PreferenceStore(disk, "/data/prefs.json").HasKey(name));
}

// A null text stays null. In a file name the slash is replaced but the colon is kept; in a path
// both slash and space stay. The set itself has to remain in ascending order.
TEST(IOUtils, SanitizeReplacesOnlyTheCharactersOfTheSet) {
  EXPECT_EQ(IOUtils::Sanitize(std::nullopt, IOUtils::invalidFilenameChars(), '_'), std::nullopt);
  EXPECT_EQ(IOUtils::SanitizeFilename("ride/1:a", '_'), "ride_1:a");
  EXPECT_EQ(IOUtils::SanitizePath("SaveGames/ride 1", '_'), "SaveGames/ride 1");
  EXPECT_TRUE(std::is_sorted(IOUtils::invalidFilenameChars().begin(), IOUtils::invalidFilenameChars().end()));
}

}  // namespace
}  // namespace Tarnwick::Persistence
