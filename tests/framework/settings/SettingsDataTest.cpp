/*
 * Converts settings records to XML text and back, and checks that nothing is lost or quietly
 * changed on the way. The first test starts from hand-made text, the second from a filled record,
 * and both write and read again to compare the results. The last one feeds number texts to the
 * reader alone and watches the log for the refusal. StoredRecord supplies the hand-made text with
 * one screen entry and a master volume, leaving the other fields out.
 */
#include "framework/settings/SettingsData.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace Tarnwick::Persistence {
namespace {

// The declaration names utf-16 although the text is handled as a byte string, so reading has to
// work without decoding by that name.
constexpr std::string_view HEAD =
    "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
    "<SettingsData xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n";

// A stored record of one screen entry whose id element is `idElement`, and the given
// master volume.
std::string StoredRecord(std::string_view idElement, std::string_view master = "1") {
  // The id element goes in verbatim and must bring its own indentation and line break; an empty
  // one leaves the element out altogether.
  return std::string(HEAD) + "  <deviceScreenSettingsList>\n    <DeviceScreenSettings>\n" + std::string(idElement) +
         "      <width>1920</width>\n    </DeviceScreenSettings>\n  </deviceScreenSettingsList>\n"
         "  <audioSettings>\n    <master>" +
         std::string(master) + "</master>\n  </audioSettings>\n</SettingsData>";
}

TEST(SettingsData, AMissingIdReadsAsNoIdAndStaysOutAnEmptyOneStaysEmpty) {
  const struct {
    const char* idElement;
    std::optional<std::string> id;
    // Null means that no id element may appear in the written text.
    const char* written;
  } cases[] = {
      {"", std::nullopt, nullptr},
      {"      <id />\n", "", "      <id />\n"},
      {"      <id>Android_1920x1080</id>\n", "Android_1920x1080", "      <id>Android_1920x1080</id>\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.idElement);
    const auto read = SettingsData::Deserialize(StoredRecord(c.idElement));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->deviceScreenSettingsList.size(), 1u);
    EXPECT_EQ(read->deviceScreenSettingsList[0].id, c.id);

    const std::string text = read->Serialize();
    if (c.written) {
      EXPECT_NE(text.find(c.written), std::string::npos) << text;
    } else {
      // Searching for the tag without its closing bracket catches both the filled form and the
      // self-closing one.
      EXPECT_EQ(text.find("<id"), std::string::npos) << text;
    }
    // The written text is read once more, so the difference between no id and an empty id must
    // survive a full round trip.
    EXPECT_EQ(SettingsData::Deserialize(text)->deviceScreenSettingsList[0].id, c.id);
  }
}

// Every kind of value the record holds at its edges: written, read and written again, the
// two texts are the same to the byte.
TEST(SettingsData, ARecordOfEdgeValuesIsWrittenTheSameAfterReadingIt) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  // Holds markup characters, both kinds of quotes, letters beyond ASCII and a tab. An unescaped
  // ampersand or angle bracket would break the XML on reading.
  const std::string marked = "<b>Tom & \"Jerry\"</b> 'n' Gr\u00F6\u00DFe \u65E5\u672C\tend";
  const float floats[] = {0.0f,
                          0.6f,
                          1.0f,
                          1e-5f,
                          0.0001f,
                          1e7f,
                          12345678.0f,
                          93934008.0f,
                          16777216.0f,
                          1.0000001f,
                          std::numeric_limits<float>::max(),
                          -257819.0625f,
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN()};
  for (const float value : floats) {
    SCOPED_TRACE(value);
    SettingsData record;
    record.version = kMin;
    // The integer limits must come back as they went in: reading does not clamp, even where a
    // number makes no sense for a screen.
    record.deviceScreenSettingsList = {{std::nullopt, kMax, kMin, 5}, {"", 0, -1, kMax}, {marked, 1920, 1080, kMin}};
    record.languageSettings.languageCode = marked;
    record.audioSettings = {value, value, value, value};
    record.gameplaySettings.inputSensitivity = value;
    record.showFramerate = true;

    const std::string first = record.Serialize();
    // Pins the number format itself, since a form that is wrong in the same way both times would
    // still pass the comparison of the two texts.
    EXPECT_NE(first.find("<master>" + std::string(XmlConvert::ToString(value).view()) + "</master>"),
              std::string::npos);
    const auto read = SettingsData::Deserialize(first);
    ASSERT_TRUE(read);
    // Texts are compared rather than float fields because NaN never equals itself, so a field
    // comparison would fail for the last value.
    EXPECT_EQ(read->Serialize(), first);

    ASSERT_EQ(read->deviceScreenSettingsList.size(), 3u);
    EXPECT_EQ(read->deviceScreenSettingsList[0].id, std::nullopt);
    EXPECT_EQ(read->deviceScreenSettingsList[1].id, "");
    EXPECT_EQ(read->deviceScreenSettingsList[2].id, marked);
    EXPECT_EQ(read->deviceScreenSettingsList[0].width, kMax);
    EXPECT_EQ(read->deviceScreenSettingsList[0].height, kMin);
    EXPECT_EQ(read->languageSettings.languageCode, marked);
  }
}

// Texts the writer never makes: read as a float reader reads them, or the record is
// refused with the reader's reason and the fixed line.
TEST(SettingsData, AFloatTextOfAnotherFormReadsAsAFloatReaderReadsItOrRefusesTheRecord) {
  const struct {
    const char* text;
    std::optional<float> value;
  } cases[] = {
      {"1.0000000000001", 1.0f},
      {"+1", 1.0f},
      {" 1", 1.0f},
      {"1.50", 1.5f},
      {"1e-50", 0.0f},  // too small for a float
      {"-INF", -std::numeric_limits<float>::infinity()},
      {"1E+39", std::nullopt},  // too large
      {"1,5", std::nullopt},
      {"1.5f", std::nullopt},
      {"0x1p3", std::nullopt},
      {"inf", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Made anew for each case and before the read, so the error count starts at zero.
    engine::CaptureSink log;
    // The id is left out and the rest of the text is the same for each case, so a refusal can only
    // come from the volume.
    const auto read = SettingsData::Deserialize(StoredRecord("", c.text));
    if (c.value) {
      ASSERT_TRUE(read);
      EXPECT_EQ(read->audioSettings.master, *c.value);
      EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    } else {
      EXPECT_FALSE(read);
      EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
      EXPECT_TRUE(log.Contains("Object of type SettingsData couldn\u00B4t be deserialized"));
    }
  }
}

}  // namespace
}  // namespace Tarnwick::Persistence
