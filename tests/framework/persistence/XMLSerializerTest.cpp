/*
 * Checks the XML form of records by way of SampleRecord: the exact text written, what reads back
 * from it, and what happens to input or values that cannot be converted. Most tests serialize a
 * record, deserialize the text and compare the fields, while a log sink shows whether errors were
 * reported. The fixture fixes the time zone, because stamps are written in local time. A persister
 * in memory shows that a record which fails to serialize does not replace the one already stored.
 */
#include "framework/persistence/XMLSerializer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>

#include "engine/core/Log.h"
#include "tests/framework/persistence/LocalZone.h"
#include "tests/framework/persistence/SampleRecord.h"

namespace Tarnwick::Persistence {
namespace {

using storage_samples::Entry;
using storage_samples::Quality;
using storage_samples::SampleRecord;
using storage_samples::Volumes;
using namespace std::chrono;

// Leaves the root element open, so a test can append members and the closing tag.
constexpr std::string_view HEAD =
    "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
    "<SampleRecord xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n";

// A persister in memory.
class MemoryPersister final : public IPersister {
 public:
  void Write(std::string_view key, std::optional<std::string_view> value) override {
    // Counts calls, so a test can tell a write that did not happen from one that stored the same
    // text.
    ++writes;
    entries[std::string(key)] = std::string(value.value_or(""));
  }
  std::string Read(std::string_view key) override {
    const auto it = entries.find(std::string(key));
    // A key without an entry reads the same as one stored with a null or empty text.
    return it == entries.end() ? std::string() : it->second;
  }
  void Delete(std::string_view key) override { entries.erase(std::string(key)); }

  std::map<std::string, std::string> entries;
  int writes = 0;
};

class XMLSerializerTest : public ::testing::Test {
 protected:
  // Without a fixed zone the offset and hour in the expected stamp would depend on the machine.
  storage_samples::LocalZone zone{"CET-1CEST,M3.5.0,M10.5.0/3"};
  // Has to be in place before a test serializes, since it collects what is logged from then on.
  engine::CaptureSink log;
};

// Values that strain the format: characters to escape, an empty text that is not null, a large
// negative number, very small and large floats, a list item with a leading space, and an entry
// with tags beside the constructor's entry without them.
SampleRecord Filled() {
  SampleRecord r;
  r.version = 3;
  r.title = "Tom & \"Jerry\" <b>";
  r.checkpoint = "";
  r.flag = true;
  r.big = -8587345463287239468LL;
  r.ratio = 0.6f;
  r.quality = Quality::HIGH;
  r.volumes = {.master = 1e-5f, .music = 0.75f};
  r.extra = std::make_shared<Volumes>(Volumes{.master = 12345678.0f, .music = 1});
  r.words = {"a b", "", " lead"};
  r.entries.push_back({.name = "dash.lamp", .on = true, .progress = 1, .tags = {"x", "y"}});
  // The time is given in UTC and written as local time. On 5 March the zone is still at UTC+1, so
  // 13:07:09 becomes 14:07:09+01:00, and 1234567 ticks become the seven decimals .1234567.
  r.SetStamp(DateTime(sys_days(2024y / March / 5) + 13h + 7min + 9s) + DateTimeTicks(1234567));
  return r;
}

TEST_F(XMLSerializerTest, WritesTheDocumentFormAndReadsItBackEqual) {
  SampleRecord written = Filled();
  const std::string text = written.Serialize();
  // 12345678 is written in full because seven digits would give 12345680, a different float. An
  // entry without tags has no <t> at all, as a flat list has no element of its own, whereas the
  // empty text and the empty member still get one.
  EXPECT_EQ(text, std::string(HEAD) +
                      "  <version>3</version>\n"
                      "  <title>Tom &amp; \"Jerry\" &lt;b&gt;</title>\n"
                      "  <checkpoint />\n"
                      "  <flag>true</flag>\n"
                      "  <big>-8587345463287239468</big>\n"
                      "  <ratio>0.6</ratio>\n"
                      "  <quality>HIGH</quality>\n"
                      "  <volumes>\n"
                      "    <master>1E-05</master>\n"
                      "    <music>0.75</music>\n"
                      "  </volumes>\n"
                      "  <empty />\n"
                      "  <extra>\n"
                      "    <master>12345678</master>\n"
                      "    <music>1</music>\n"
                      "  </extra>\n"
                      "  <words>\n"
                      "    <string>a b</string>\n"
                      "    <string />\n"
                      "    <string> lead</string>\n"
                      "  </words>\n"
                      "  <entries>\n"
                      "    <e>\n"
                      "      <n>first</n>\n"
                      "      <o>false</o>\n"
                      "      <p>0</p>\n"
                      "    </e>\n"
                      "    <e>\n"
                      "      <n>dash.lamp</n>\n"
                      "      <o>true</o>\n"
                      "      <p>1</p>\n"
                      "      <t>x</t>\n"
                      "      <t>y</t>\n"
                      "    </e>\n"
                      "  </entries>\n"
                      "  <stamp>2024-03-05T14:07:09.1234567+01:00</stamp>\n"
                      "</SampleRecord>");
  EXPECT_EQ(written.beforeSerialize, 1);

  const auto read = SampleRecord::Deserialize(text);
  ASSERT_TRUE(read);
  // The constructor's entry stands in front of the two read.
  ASSERT_EQ(read->entries.size(), 3u);
  EXPECT_EQ(read->entries[0].name, "first");
  // Entries read are appended to those the constructor made, so "first" occurs twice; one must go
  // before the records can compare equal.
  read->entries.erase(read->entries.begin());
  EXPECT_TRUE(read->SameStored(written));
  EXPECT_EQ(read->afterDeserialize, 1);
  EXPECT_TRUE(log.entries.empty());
}

TEST_F(XMLSerializerTest, NullsAreLeftOutAndReadBackAsNull) {
  SampleRecord written;
  // Removes the entry the constructor adds, so that both lists are empty. Empty lists keep their
  // element, unlike null members.
  written.entries.clear();
  const std::string text = written.Serialize();
  EXPECT_EQ(text.find("<checkpoint"), std::string::npos);
  EXPECT_EQ(text.find("<extra"), std::string::npos);
  EXPECT_NE(text.find("  <words />\n  <entries />\n"), std::string::npos);
  const auto read = SampleRecord::Deserialize(text);
  ASSERT_TRUE(read);
  EXPECT_FALSE(read->checkpoint);
  EXPECT_FALSE(read->extra);
}

TEST_F(XMLSerializerTest, TextsAndFloatsReadBackExactly) {
  SampleRecord written;
  // An XML reader turns a raw carriage return into a line feed, so this title comes back unchanged
  // only if the writer guards against that. The trailing spaces must survive too.
  written.title = "line\r\nnext\rend\ttab  ";
  written.words = {"\n", "  ", "caf\xC3\xA9 \xE2\x80\x94 ok"};
  // 16777215 needs all eight digits, since seven would give 16777220. 1e-38 lies below the
  // smallest normal float.
  for (const float f : {0.1f, 1.0000001f, 3.14159274f, -0.0f, 1e-38f, 16777215.0f}) {
    written.ratio = f;
    const auto read = SampleRecord::Deserialize(written.Serialize());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->title, written.title);
    EXPECT_EQ(read->words, written.words);
    EXPECT_EQ(read->ratio, f);
    // -0.0f equals 0.0f, so the comparison above would miss a lost sign.
    EXPECT_EQ(std::signbit(read->ratio), std::signbit(f));
  }
}

TEST_F(XMLSerializerTest, AHandWrittenFileReadsInAnyOrderWithDefaultsForWhatIsMissing) {
  // Byte-order mark, members reordered, unknown elements (one with children), a missing
  // member (ratio), self-closing and open-close empty elements, CDATA and blank lines.
  const std::string text = std::string("\xEF\xBB\xBF") +
                           "<?xml version=\"1.0\" encoding=\"utf-16\"?>\r\n"
                           "<SampleRecord xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\r\n"
                           "  <quality>LOW</quality>\n"
                           "  <unknown><deep><er>1</er></deep></unknown>\n"
                           "  <entries><e><p>0.25</p><n>b</n><t>1</t><zz/><t>2</t></e></entries>\n"
                           "\n"
                           "  <title />\n"
                           "  <words></words>\n"
                           "  <volumes><music>0.5</music></volumes>\n"
                           "  <checkpoint><![CDATA[a<b]]></checkpoint>\n"
                           "  <flag> 1 </flag>\n"
                           "  <futureMember>42</futureMember>\n"
                           "</SampleRecord>";
  const auto read = SampleRecord::Deserialize(text);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->quality, Quality::LOW);
  EXPECT_EQ(read->title, "");
  EXPECT_EQ(read->checkpoint, "a<b");
  // Spaces around the value are ignored, and 1 counts as true.
  EXPECT_TRUE(read->flag);
  EXPECT_EQ(read->ratio, 0.5f);  // missing: the constructor's value
  EXPECT_EQ(read->volumes.master, 1.0f);
  EXPECT_EQ(read->volumes.music, 0.5f);
  EXPECT_TRUE(read->words.empty());
  // The constructor's entry plus the one in the text. In that one the unknown <zz/> between the
  // two <t> elements does not break up the list.
  ASSERT_EQ(read->entries.size(), 2u);
  EXPECT_EQ(read->entries[1], (Entry{.name = "b", .on = false, .progress = 0.25f, .tags = {"1", "2"}}));
  // Unknown and missing members are no error, so files with more or fewer members still load
  // without a message.
  EXPECT_TRUE(log.entries.empty());
}

TEST_F(XMLSerializerTest, EmptyTextIsNoRecordWithoutAWord) {
  // A key that was never written reads as empty text, so this case stays silent, unlike the
  // damaged texts in the next test.
  EXPECT_FALSE(SampleRecord::Deserialize(""));
  EXPECT_TRUE(log.entries.empty());
}

TEST_F(XMLSerializerTest, ADamagedFileLogsTheTwoLinesAndGivesNoRecord) {
  const std::string good = Filled().Serialize();
  // The damage ranges from the document as a whole to single values. "medium" fails because enum
  // names are matched by case, 99999999999 exceeds the 32-bit range, and <music /> leaves a float
  // without text. The character reference &#1; names a character that XML 1.0 does not allow.
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"truncated", good.substr(0, good.size() / 2)},
      {"not XML", "settings=1\n"},
      {"wrong root", std::string(HEAD).replace(HEAD.find("SampleRecord"), 12, "OtherRecord") + "</OtherRecord>"},
      {"two roots", good + "<SampleRecord />"},
      {"float", std::string(HEAD) + "<ratio>abc</ratio></SampleRecord>"},
      {"bool", std::string(HEAD) + "<flag>yes</flag></SampleRecord>"},
      {"enum name", std::string(HEAD) + "<quality>medium</quality></SampleRecord>"},
      {"int range", std::string(HEAD) + "<version>99999999999</version></SampleRecord>"},
      {"nested value", std::string(HEAD) + "<volumes><music /></volumes></SampleRecord>"},
      {"list item value", std::string(HEAD) + "<entries><e><o>2</o></e></entries></SampleRecord>"},
      {"element in a value", std::string(HEAD) + "<title><b>x</b></title></SampleRecord>"},
      {"control character", std::string(HEAD) + "<title>a&#1;b</title></SampleRecord>"},
  };
  for (const auto& c : cases) {
    log.Clear();
    EXPECT_FALSE(SampleRecord::Deserialize(c.text)) << c.what;
    ASSERT_EQ(log.entries.size(), 2u) << c.what;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2) << c.what;
    // The first line carries the caller tag; the second names the type and quotes the whole
    // rejected text.
    EXPECT_NE(log.entries[0].message.find("]:</b> "), std::string::npos) << c.what;
    EXPECT_TRUE(log.entries[1].message.ends_with(
        "Object of type SampleRecord couldn\u00B4t be deserialized, delete corresponding SaveGame.\n"
        "Serialized Data:\n\"" + c.text + "\""))
        << c.what << ": " << log.entries[1].message;
  }
}

TEST_F(XMLSerializerTest, ARecordThatCannotBeWrittenKeepsTheStoredOne) {
  MemoryPersister persister;
  SampleRecord record = Filled();
  record.Write(persister, "settings");
  const std::string stored = persister.entries.at("settings");

  SampleRecord undefinedEnum = Filled();
  // XmlEnumNames has no name for 7, so there is no text to write.
  undefinedEnum.quality = static_cast<Quality>(7);
  SampleRecord controlCharacter = Filled();
  // The bell character cannot appear in XML 1.0, even deep inside a list item's tags.
  controlCharacter.entries.back().tags.push_back("bell\x07");
  for (SampleRecord* bad : {&undefinedEnum, &controlCharacter}) {
    log.Clear();
    EXPECT_EQ(bad->Serialize(), "");
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.entries[1].message.ends_with(
        "Object of type SampleRecord couldn\u00B4t be serialized. Check the object structure against XML "
        "serialization rules."));
    // Serialize has returned an empty text. Passing it on would wipe the stored record, so Write
    // must stop before it reaches the persister; the count stays at the one good write.
    bad->Write(persister, "settings");
  }
  EXPECT_EQ(persister.writes, 1);
  EXPECT_EQ(persister.entries.at("settings"), stored);
  const auto back = SampleRecord::Read(persister, "settings");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->quality, Quality::HIGH);
}

}  // namespace
}  // namespace Tarnwick::Persistence
