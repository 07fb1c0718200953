/*
 * Checks that the save records keep their exact XML form: choices, player data and save metadata
 * are filled in or written by hand, serialized, read back and compared as text or value by value.
 * Document wraps an expected body in the shared declaration and root, and FakeInteractable stands
 * in for a scene object when player data is captured. Several player data tests follow the index
 * that lets a later capture refill an entry instead of adding one. The date tests fix the time
 * zone first, because the written offset and some decoded dates depend on it.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Log.h"
#include "framework/savegame/BinaryDate.h"
#include "framework/savegame/DeviceModelNames.h"
#include "framework/savegame/GlobalChoices.h"
#include "framework/savegame/PlayerData.h"
#include "framework/savegame/SaveGameMetaData.h"
#include "tests/framework/persistence/LocalZone.h"

namespace Tarnwick::Persistence {
namespace {

using namespace std::chrono;
using storage_samples::LocalZone;

constexpr std::string_view NAMESPACES =
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"";

// The body has to bring its own line ends, since the closing tag is appended directly after it.
// Nothing follows that tag, so a serializer that added a final newline would fail the exact
// comparisons.
std::string Document(std::string_view root, std::string_view body) {
  return "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<" + std::string(root) + " " + std::string(NAMESPACES) +
         ">\n" + std::string(body) + "</" + std::string(root) + ">";
}

// An interactable as a test sets it up.
struct FakeInteractable final : SaveGameScene::Interactable {
  std::string name = "Window";
  bool local = true;
  bool pickedUp = false;
  std::string interaction;
  float progress = 1.0f;
  std::vector<std::string> enabled;

  const std::string& ObjectName() const override { return name; }
  bool LocalIsInteractable() const override { return local; }
  bool WasAddedToInventory() const override { return pickedUp; }
  std::string InteractionName() const override { return interaction; }
  float AnimationProgress() const override { return progress; }
  std::vector<std::string> EnabledInteractionNames() const override { return enabled; }
  // Restoring does nothing, so this fake serves captures only.
  void Restore(bool, bool, const std::string&, float, const std::vector<std::string>&) override {}
  std::optional<std::string> ExtensionName() const override { return std::nullopt; }
  float ExtensionValue() const override { return 0; }
  void SetExtensionValue(float) override {}
};

// Goes through the text form, so state that is not written, such as the lookup index, is missing
// from the result. The pointer can be null, so callers assert it before use.
template <class R>
std::unique_ptr<R> RoundTrip(R& record) {
  return R::Deserialize(record.Serialize());
}

TEST(GlobalChoicesTest, AChoiceIsMinusOneUntilSetAndSurvivesTheFileWithTheConstructorsEntry) {
  GlobalChoices choices;
  EXPECT_EQ(choices.GetChoice("metTheDriver"), -1);
  EXPECT_EQ(choices.GetChoice("e"), -1);  // a fresh map holds nothing yet
  // The second write to metTheDriver replaces 3 with 4 but keeps the key ahead of tookTheMap, as
  // the text below expects.
  choices.SetChoice("metTheDriver", 3);
  choices.SetChoice("tookTheMap", 1);
  choices.SetChoice("metTheDriver", 4);
  EXPECT_EQ(choices.GetChoice("metTheDriver"), 4);

  const std::string text = choices.Serialize();
  // First-added order, a key set twice in its first place.
  EXPECT_EQ(text, Document("GlobalChoices",
                           "  <version>0</version>\n  <choices>\n"
                           "    <SerializedGlobalChoice>\n      <k>metTheDriver</k>\n      <v>4</v>\n"
                           "    </SerializedGlobalChoice>\n"
                           "    <SerializedGlobalChoice>\n      <k>tookTheMap</k>\n      <v>1</v>\n"
                           "    </SerializedGlobalChoice>\n  </choices>\n"));
  const auto back = GlobalChoices::Deserialize(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->GetChoice("metTheDriver"), 4);
  EXPECT_EQ(back->GetChoice("tookTheMap"), 1);
  // The text held no e, and an unset key would give -1, so the 0 comes from an entry the record
  // had before reading.
  EXPECT_EQ(back->GetChoice("e"), 0);
  // The next write stores the constructor's entry too, in front.
  EXPECT_NE(back->Serialize().find("<k>e</k>\n      <v>0</v>\n    </SerializedGlobalChoice>\n"
                                   "    <SerializedGlobalChoice>\n      <k>metTheDriver</k>"),
            std::string::npos);
}

// Entries are applied in file order, so a goes from 1 to 7. The stored e likewise replaces the 0
// that a record built for reading starts with.
TEST(GlobalChoicesTest, AKeyStoredTwiceReadsWithTheLaterValue) {
  const auto read = GlobalChoices::Deserialize(Document(
      "GlobalChoices",
      "  <choices>\n    <SerializedGlobalChoice><k>a</k><v>1</v></SerializedGlobalChoice>\n"
      "    <SerializedGlobalChoice><k>a</k><v>7</v></SerializedGlobalChoice>\n"
      "    <SerializedGlobalChoice><k>e</k><v>2</v></SerializedGlobalChoice>\n  </choices>\n"));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->GetChoice("a"), 7);
  EXPECT_EQ(read->GetChoice("e"), 2);
}

TEST(PlayerDataTest, ACopySharesEntriesButNotListsAndTheInventoryRefusesADuplicate) {
  engine::CaptureSink log;
  PlayerData source;
  source.AddInventoryItem("Map");
  FakeInteractable window;
  source.AddOrSetInteractable(window);

  const auto copy = source.Clone();
  copy->AddInventoryItem("Key");
  EXPECT_EQ(source.inventoryContent, std::vector<std::string>{"Map"});
  EXPECT_EQ(copy->inventoryContent, (std::vector<std::string>{"Map", "Key"}));
  // The lists hold pointers, so this means the same object, not equal contents.
  EXPECT_EQ(copy->interactables.front(), source.interactables.front());
  // The copied index refills the shared entry rather than adding one.
  window.local = false;
  copy->AddOrSetInteractable(window);
  EXPECT_EQ(copy->interactables.size(), 1u);
  // Read through the source: the copy's capture wrote the new state into the entry both lists
  // point to.
  EXPECT_FALSE(source.interactables.front()->interactableIsEnabled);

  copy->AddInventoryItem("Map");
  EXPECT_EQ(copy->inventoryContent.size(), 2u);
  EXPECT_TRUE(log.Contains("Adding inventory item 'Map' a second+ time to the inventory."));
  copy->RemoveInventoryItem("Map");
  EXPECT_FALSE(copy->HasInventoryItem("Map"));
}

// The ride record in its file form: a hand-written one reads back and writes out the same.
TEST(PlayerDataTest, TheRideRecordIsWrittenInTheFileFormAndAHandWrittenOneReadsBackEqual) {
  // Element order and indentation are part of the comparison. The lT elements repeat directly
  // inside sI with no list element around them, unlike the other lists, and a list without entries
  // is one self-closed element.
  const std::string file = Document(
      "PlayerData",
      "  <checkpointName>AtTheFarm</checkpointName>\n"
      "  <blackboardJSON>{\"variables\":[{\"name\":\"CarSpeed\",\"type\":\"float\",\"value\":12.5}]}</blackboardJSON>\n"
      "  <whiteFade>true</whiteFade>\n"
      "  <globalInteractablesEnabled>true</globalInteractablesEnabled>\n"
      "  <interactables>\n"
      "    <sI>\n      <iN>Window</iN>\n      <iB>true</iB>\n      <iV>false</iV>\n      <nN>Open</nN>\n"
      "      <iP>0.4</iP>\n      <lT>Open</lT>\n      <lT>Close</lT>\n    </sI>\n"
      "  </interactables>\n"
      "  <interactableValues>\n"
      "    <SerializedInteractableValue>\n      <key>RadioDial</key>\n      <value>0.3</value>\n"
      "    </SerializedInteractableValue>\n"
      "  </interactableValues>\n"
      "  <inventoryContent>\n    <string>Map</string>\n  </inventoryContent>\n"
      "  <activateablesEnabled>\n    <string>Radio</string>\n  </activateablesEnabled>\n"
      "  <activateablesDisabled />\n"
      "  <effects>\n    <SerializableEffect>\n      <name>Drunk</name>\n      <active>0.5</active>\n"
      "      <velocity>-1</velocity>\n    </SerializableEffect>\n  </effects>\n");
  const auto read = PlayerData::Deserialize(file);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->checkpointName, "AtTheFarm");
  ASSERT_EQ(read->interactables.size(), 1u);
  EXPECT_EQ(read->interactables[0]->enabledInteractables, (std::vector<std::string>{"Open", "Close"}));
  // 0.4 has no exact float form, hence the tolerance; the text comparison below still requires it
  // to print as 0.4 again.
  EXPECT_FLOAT_EQ(read->interactables[0]->interactionProgress, 0.4f);
  ASSERT_EQ(read->effects.size(), 1u);
  EXPECT_EQ(*read->effects[0], (SerializableEffect{"Drunk", 0.5f, -1}));
  EXPECT_EQ(read->Serialize(), file);

  // A fresh record leaves its null texts out and writes its empty lists empty.
  PlayerData fresh;
  EXPECT_EQ(fresh.Serialize(), Document("PlayerData",
                                        "  <whiteFade>false</whiteFade>\n"
                                        "  <globalInteractablesEnabled>false</globalInteractablesEnabled>\n"
                                        "  <interactables />\n  <interactableValues />\n  <inventoryContent />\n"
                                        "  <activateablesEnabled />\n  <activateablesDisabled />\n  <effects />\n"));
}

// A text left out reads as null and stays out; an empty one reads as "" and stays empty: a
// stored record rewrites to its own bytes.
TEST(PlayerDataTest, TextsLeftOutAndEmptyTextsEachKeepTheirForm) {
  // The interactable leaves out iN, nN and lT; of the two values and the two effects, the first
  // has no key or name and the second an empty one.
  const std::string file = Document(
      "PlayerData",
      "  <whiteFade>false</whiteFade>\n"
      "  <globalInteractablesEnabled>false</globalInteractablesEnabled>\n"
      "  <interactables>\n"
      "    <sI>\n      <iB>true</iB>\n      <iV>false</iV>\n      <iP>0</iP>\n    </sI>\n"
      "  </interactables>\n"
      "  <interactableValues>\n"
      "    <SerializedInteractableValue>\n      <value>0.3</value>\n    </SerializedInteractableValue>\n"
      "    <SerializedInteractableValue>\n      <key />\n      <value>1</value>\n    </SerializedInteractableValue>\n"
      "  </interactableValues>\n"
      "  <inventoryContent />\n  <activateablesEnabled />\n  <activateablesDisabled />\n"
      "  <effects>\n"
      "    <SerializableEffect>\n      <active>0.5</active>\n      <velocity>0</velocity>\n    </SerializableEffect>\n"
      "    <SerializableEffect>\n      <name />\n      <active>1</active>\n      <velocity>0</velocity>\n"
      "    </SerializableEffect>\n"
      "  </effects>\n");
  const auto read = PlayerData::Deserialize(file);
  ASSERT_TRUE(read);
  ASSERT_EQ(read->interactableValues.size(), 2u);
  // Null and empty must stay apart after reading, because null is written as no element and an
  // empty text as a self-closed one.
  EXPECT_EQ(read->interactableValues[0]->key, std::nullopt);
  EXPECT_EQ(read->interactableValues[1]->key, "");
  ASSERT_EQ(read->effects.size(), 2u);
  EXPECT_EQ(read->effects[0]->name, std::nullopt);
  EXPECT_EQ(read->effects[1]->name, "");
  EXPECT_EQ(read->Serialize(), file);
  // The index takes the empty key, not the missing one.
  read->RestoreInteractableDictionaries();
  // Works only after the index has been rebuilt, since reading does not build it. The empty key
  // finds the second value and changes it from 1 to 2, so the list stays at two.
  read->AddOrSetInteractableValue("", 2);
  EXPECT_EQ(read->interactableValues.size(), 2u);
  EXPECT_EQ(read->interactableValues[1]->value, 2.0f);
}

// Open is stored and read back, Close is appended because the read record has no index, and after
// the rebuild Half overwrites Close. The first entry keeps Open throughout.
TEST(PlayerDataTest, AReadRecordHasNoIndexSoACaptureAddsASecondEntryWhichARestoreLetsWin) {
  FakeInteractable window;
  window.interaction = "Open";
  PlayerData record;
  record.AddOrSetInteractable(window);
  auto read = RoundTrip(record);
  ASSERT_TRUE(read);
  window.interaction = "Close";
  read->AddOrSetInteractable(window);
  ASSERT_EQ(read->interactables.size(), 2u);
  read->RestoreInteractableDictionaries();
  window.interaction = "Half";
  read->AddOrSetInteractable(window);  // the later entry is the indexed one
  EXPECT_EQ(read->interactables.size(), 2u);
  EXPECT_EQ(read->interactables[0]->interactionName, "Open");
  EXPECT_EQ(read->interactables[1]->interactionName, "Half");
}

TEST(PlayerDataTest, WithoutARideSceneOnlyTheCheckpointIsCapturedAndNothingRestores) {
  PlayerData record;
  // A marker: with no ride scene there is nothing to capture, and UpdateData must leave this text
  // alone instead of clearing it.
  record.blackboardJSON = "{}";
  record.UpdateData(std::string("AtTheFarm"));
  EXPECT_EQ(record.checkpointName, "AtTheFarm");
  EXPECT_EQ(record.blackboardJSON, "{}");
  EXPECT_TRUE(record.TryRestoreSave().Failed());
  record.UpdateData(std::nullopt);
  EXPECT_TRUE(record.TryRestoreSave().Failed());
}

// Gives the instant at which a clock running offset ahead of UTC shows hour h on that day.
// Subtracting the offset converts to UTC, so 12 with one hour is 11:00 UTC. The ticks count from
// the Unix epoch and are negative before it.
DateTime Local(int y, int mo, int d, int h, seconds offset) {
  return DateTime(duration_cast<DateTimeTicks>(sys_days(year(y) / mo / d).time_since_epoch() + hours(h) - offset));
}

TEST(SaveGameMetaDataTest, LastSavedIsTheLocalBinaryDateAndTheTimestampWinsWhenRead) {
  // In a POSIX zone string the sign counts westward, so CET-1 is one hour ahead of UTC, with no
  // summer time. Without it the +01:00 below would depend on the machine.
  LocalZone zone("CET-1");
  SaveGameMetaData meta;
  const DateTime noon = Local(2024, 3, 1, 12, hours(1));
  meta.SetTimestamp(noon);
  // The ticks of 11:00 UTC with the top bit set to mark a local date; read as a signed number that
  // is 638448876000000000 - 9223372036854775808 = -8584923160854775808.
  EXPECT_EQ(meta.lastSaved, -8584923160854775808);
  EXPECT_EQ(meta.timestamp(), noon);
  const std::string text = meta.Serialize();
  EXPECT_NE(text.find("<lastSaved>-8584923160854775808</lastSaved>"), std::string::npos);
  // The closing root tag in the search text pins timestamp as the last element, the order that
  // lets it overrule lastSaved on reading.
  EXPECT_NE(text.find("<timestamp>2024-03-01T12:00:00+01:00</timestamp>\n</SaveGameMetaData>"), std::string::npos);

  // An edited lastSaved gives way to the timestamp read after it.
  std::string edited = text;
  // 20 is the length of the old number including its minus sign.
  edited.replace(edited.find("-8584923160854775808"), 20, "12345");
  const auto back = SaveGameMetaData::Deserialize(edited);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->lastSaved, -8584923160854775808);
}

TEST(SaveGameMetaDataTest, DatesOfOtherKindsDecodeAsThePlatformDoesAndOutOfRangeGivesTheDefault) {
  LocalZone zone("CET-1");
  const std::int64_t utcTicks = 638448876000000000;  // 2024-03-01 11:00 UTC
  const DateTime eleven = Local(2024, 3, 1, 11, hours(0));
  // The top two bits give the kind, the other 62 the ticks. With the local or the UTC bit the
  // ticks are in UTC, so both rows give 11:00 UTC; with neither they are wall time, and 11:00 in
  // this zone is 10:00 UTC. The two large values hold more ticks than the last valid date has and
  // give the default. In -1 all bits are set: a local date one tick before the first day.
  const struct {
    std::int64_t value;
    DateTime expected;
  } cases[] = {
      {static_cast<std::int64_t>(static_cast<std::uint64_t>(utcTicks) | 0x8000'0000'0000'0000), eleven},  // local
      {static_cast<std::int64_t>(static_cast<std::uint64_t>(utcTicks) | 0x4000'0000'0000'0000), eleven},  // UTC
      {utcTicks, eleven - hours(1)},  // no kind: the ticks are the local wall time
      {0x3FFF'FFFF'FFFF'FFFF, BinaryDate::DefaultDate()},
      {0x7FFF'FFFF'FFFF'FFFF, BinaryDate::DefaultDate()},
      // A local date just before the first day wraps, as the platform's does.
      {-1, Local(1, 1, 1, 0, hours(0)) - DateTimeTicks(1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    SaveGameMetaData meta;
    meta.lastSaved = c.value;
    EXPECT_EQ(meta.timestamp(), c.expected);
  }
  // The default is midnight of the first day in local time, which in this zone is an hour before
  // that midnight in UTC.
  EXPECT_EQ(BinaryDate::DefaultDate(), Local(1, 1, 1, 0, hours(1)));
}

// The whole identifier must match, case included: iphone1,1 differs from a known one in a single
// capital and comes back as it went in. The empty identifier has a name of its own.
TEST(DeviceModelNamesTest, KnownIdentifiersGiveTheirNameAndOthersComeBackUnchanged) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "Unknown"},
      {"iPhone1,1", "iPhone"},
      {"x86_64", "iPhone Simulator"},
      {"iPhone12,5", "iPhone 11 Pro Max"},
      {"AppleTV6,2", "Apple TV 4K"},
      {"iphone1,1", "iphone1,1"},
      {"Oculus Quest", "Oculus Quest"},
  };
  for (const auto& [identifier, name] : cases) EXPECT_EQ(DeviceModelNames::GetModelName(identifier), name) << identifier;
}

}  // namespace
}  // namespace Tarnwick::Persistence
