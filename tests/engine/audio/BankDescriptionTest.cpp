/*
 * Reads bank descriptions from JSON text and checks both outcomes: a filled BankDescription, or
 * false with a reason and the caller's bank left as it was. The first test reads the shared
 * TEST_BANK and then an empty object into the same bank. The second runs a table of bad texts,
 * each into a bank that already holds one marker bus.
 */
#include <gtest/gtest.h>

#include "engine/audio/BankDescription.h"
#include "tests/engine/audio/AudioTestBank.h"

namespace engine::audio {
namespace {

TEST(BankDescriptionTest, ReadsEveryPartWithItsDefaults) {
  BankDescription bank;
  std::string error;
  ASSERT_TRUE(ReadBankDescription(testing::TEST_BANK, bank, error)) << error;
  EXPECT_EQ(bank.buses.size(), 4u);
  EXPECT_EQ(bank.vcas.size(), 4u);
  ASSERT_EQ(bank.events.size(), 4u);
  const EventData& engine = bank.events[0];
  EXPECT_EQ(engine.bus, "bus:/Ride/Car");
  ASSERT_EQ(engine.parameters.size(), 2u);
  EXPECT_EQ(engine.parameters[0].defaultValue, 800.0f);
  EXPECT_EQ(engine.parameters[1].defaultValue, 0.0f);  // its minimum
  EXPECT_EQ(bank.events[1].lengthMs, 1000);
  // The snapshot entry gives no length, which reads as 0, the same value the engine event states
  // outright.
  EXPECT_EQ(bank.events[3].lengthMs, 0);
  ASSERT_EQ(bank.globalParameters.size(), 1u);
  EXPECT_EQ(bank.globalParameters[0].maximum, 200.0f);

  // The bank still holds four events here, so an empty list afterwards shows that a successful
  // read replaces the old content instead of adding to it.
  ASSERT_TRUE(ReadBankDescription("{}", bank, error));
  EXPECT_TRUE(bank.events.empty());
}

TEST(BankDescriptionTest, RefusesMalformedOrInconsistentDescriptionsWithTheirReason) {
  struct Case {
    const char* text;
    // A fragment of the expected message, looked up with find, so the words around it may change
    // freely.
    const char* reason;
  };
  const Case cases[] = {
      {R"({"buses": ["bus:/"])", "not JSON"},
      {"[]", "not an object"},
      {R"({"buses": "bus:/"})", "'buses' is not a list"},
      {R"({"buses": [3]})", "is not a text"},
      {R"({"buses": ["bus:/", "bus:/"]})", "listed twice"},
      {R"({"vcas": ["Master"]})", "does not begin with 'vca:/'"},
      {R"({"events": [{"path": "event:/a"}]})", "names no bus"},
      {R"({"events": [{"path": "event:/a", "bus": "bus:/X"}]})", "not listed by the bank"},
      {R"({"events": [{"path": "sound:/a", "bus": "bus:/"}], "buses": ["bus:/"]})", "begins with neither"},
      {R"({"buses": ["bus:/"], "events": [{"path": "event:/a", "bus": "bus:/", "length": -1}]})", "'length'"},
      {R"({"buses": ["bus:/"], "events": [{"path": "event:/a", "bus": "bus:/", "length": 1.5}]})",
       "'length'"},
      {R"({"buses": ["bus:/"], "events": [{"path": "event:/a", "bus": "bus:/"}, {"path": "event:/a", "bus": "bus:/"}]})",
       "listed twice"},
      {R"({"globalParameters": [{"name": "S", "min": 2, "max": 1}]})", "minimum lies above"},
      {R"({"globalParameters": [{"name": "S", "value": 5}]})", "outside its range"},
      {R"({"globalParameters": [{"name": "S", "max": 1e300}]})", "out of range"},
      {R"({"globalParameters": [{"min": 0}]})", "has no name"},
      {R"({"globalParameters": [{"name": "S"}, {"name": "S"}]})", "listed twice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    BankDescription bank;
    // The marker must survive even when the text fails late, as with the second of two equal
    // buses, where one entry was already good.
    bank.buses = {"bus:/Kept"};
    std::string error;
    EXPECT_FALSE(ReadBankDescription(c.text, bank, error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(bank.buses, std::vector<std::string>{"bus:/Kept"});
  }
}

}  // namespace
}  // namespace engine::audio
