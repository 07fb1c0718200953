/*
 * Exercises the variable store of a graph: saving it as JSON text, restoring from that text, and
 * reading and writing by name and type. The restore tests fill a store, load text into it and
 * compare the values, the text it then produces, or both. A CaptureSink created just before the
 * step under test collects the log, so the entry counts prove that each refused value is reported
 * once and that good input stays silent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/graph/GraphBlackboard.h"

namespace engine::graph::testing {
namespace {

// Builds the same store on each call, with values that are easy to damage in text: 0.1f has no
// exact binary form, 3.4e38f is close to the largest float, the string holds quotes and a two-byte
// UTF-8 character, and the list has an empty entry in the middle.
GraphBlackboard EveryType() {
  GraphBlackboard store;
  store.SetValue("flag", true);
  store.SetValue("count", -3);
  store.SetValue("CarSpeed", 0.1f);
  store.SetValue<std::string>("currentEnvironment", "Desert \"night\" \xC3\xA9");
  store.SetValue("v2", Vector2(1.5f, -2.0f));
  store.SetValue("v3", Vector3(1e-5f, 3.4e38f, 0.0f));
  store.SetValue("tint", Vector4(0.2f, 0.4f, 0.6f, 1.0f));
  store.SetValue<StringList>("keys", {"a", "", "c"});
  return store;
}

TEST(Blackboard, EveryTypeRoundTripsThroughStableText) {
  const GraphBlackboard saved = EveryType();
  const std::string text = saved.ToJson();
  EXPECT_EQ(text, EveryType().ToJson());

  // Four values are changed before the restore, so a FromJson that did nothing would fail the
  // comparisons below.
  GraphBlackboard restored = EveryType();
  restored.SetValue("CarSpeed", 99.0f);
  restored.SetValue<StringList>("keys", {});
  restored.SetValue("tint", Vector4(0.0f));
  restored.SetValue("flag", false);
  ASSERT_TRUE(restored.FromJson(text));
  EXPECT_EQ(restored.ToJson(), text);
  EXPECT_EQ(restored.GetValue<float>("CarSpeed"), 0.1f);
  EXPECT_EQ(restored.GetValue<StringList>("keys"), (StringList{"a", "", "c"}));
  EXPECT_EQ(restored.GetValue<Vector3>("v3"), Vector3(1e-5f, 3.4e38f, 0.0f));
}

TEST(Blackboard, RestoringKeepsTheTypesTheStoreHoldsAndAddsWhatItLacks) {
  GraphBlackboard other;
  other.SetValue("CarSpeed", 20.0f);
  other.SetValue("onlyThere", 1);
  other.SetValue<std::string>("count", "not a number");

  GraphBlackboard store;
  store.SetValue("count", 4);
  store.SetValue("CarSpeed", 5.0f);
  store.SetValue("onlyHere", true);
  CaptureSink log;
  // CarSpeed is overwritten with 20, count stays 4 because the text offers a string for it,
  // onlyHere survives although the text lacks it, and onlyThere is added. A refused variable does
  // not make the whole restore fail.
  ASSERT_TRUE(store.FromJson(other.ToJson()));
  EXPECT_EQ(store.GetValue<float>("CarSpeed"), 20.0f);
  EXPECT_EQ(store.GetValue<int>("count"), 4);
  EXPECT_TRUE(store.GetValue<bool>("onlyHere"));
  ASSERT_NE(store.GetVariable("onlyThere"), nullptr);
  // std::get checks the stored alternative itself, whereas GetValue<int> would also accept a float
  // by converting it.
  EXPECT_EQ(std::get<int>(*store.GetVariable("onlyThere")), 1);
  EXPECT_EQ(log.Matching("kept variable 'count'").size(), 1u);
  EXPECT_EQ(log.entries.size(), 1u);

  // A number no float holds would come back as infinity and be written as null, and one past
  // the int64 range would wrap round into the int range: both kept instead.
  for (const char* text : {R"({"variables":[{"name":"CarSpeed","type":"float","value":1e39}]})",
                           R"({"variables":[{"name":"onlyThere","type":"int","value":18446744071562067968}]})"}) {
    // The int value is 2^64 - 2^31. Reinterpreted as a signed 64-bit number it is -2147483648,
    // which would pass a check against the int range.
    SCOPED_TRACE(text);
    log.Clear();
    ASSERT_TRUE(store.FromJson(text));
    EXPECT_EQ(store.GetValue<float>("CarSpeed"), 20.0f);
    EXPECT_EQ(store.GetValue<int>("onlyThere"), 1);
    EXPECT_EQ(log.entries.size(), 1u);
  }
}

TEST(Blackboard, ACheckpointRestoresIntoAFreshStoreTheVariablesAddedWhilePlaying) {
  const auto declared = [] {
    GraphBlackboard store;
    store.SetValue("CarSpeed", 0.0f);
    return store;
  };
  GraphBlackboard playing = declared();
  playing.SetValue("CarSpeed", 30.0f);
  playing.SetValue<std::string>("heardEvent", "Radio.TurnOn");
  playing.SetValue("laps", 3);
  const std::string checkpoint = playing.ToJson();

  GraphBlackboard restored = declared();
  CaptureSink log;
  ASSERT_TRUE(restored.FromJson(checkpoint));
  EXPECT_EQ(restored.GetValue<std::string>("heardEvent"), "Radio.TurnOn");
  EXPECT_EQ(restored.GetValue<int>("laps"), 3);
  EXPECT_EQ(restored.GetValue<float>("CarSpeed"), 30.0f);
  // Equal text covers the added variables too, both their values and their types.
  EXPECT_EQ(restored.ToJson(), checkpoint);
  EXPECT_TRUE(log.entries.empty());
}

TEST(Blackboard, UnreadableTextChangesNothingAndSaysSoOnce) {
  for (const char* text : {"", "{", "[]", "{\"variables\":{}}", "null", "{\"variables\":[{\"name\":1}]}",
                           R"({"variables":[{"name":"CarSpeed","type":"float","value":1e999}]})"}) {
    SCOPED_TRACE(text);
    GraphBlackboard store = EveryType();
    CaptureSink log;
    // The store already holds CarSpeed as 0.1, so a partly applied text would show up in the
    // comparison that follows. 1e999 is beyond even a double, while the 1e39 used earlier still
    // fits one.
    store.FromJson(text);
    EXPECT_EQ(store.ToJson(), EveryType().ToJson());
    EXPECT_EQ(log.entries.size(), 1u);
  }
}

TEST(Blackboard, ReadsAndWritesByNameAndType) {
  GraphBlackboard store;
  EXPECT_EQ(store.GetValue<std::string>("currentEnvironment"), "");
  EXPECT_EQ(store.GetValue<float>("CarSpeed"), 0.0f);
  store.SetValue("HopsAsperDialog", 2);  // setting a variable the store lacks adds it
  EXPECT_TRUE(store.HasVariable("HopsAsperDialog"));
  EXPECT_EQ(store.GetValue<float>("HopsAsperDialog"), 2.0f);  // numbers read as each other
  store.SetValue("HopsAsperDialog", 2.5f);                    // and a set keeps the written type
  EXPECT_EQ(store.GetValue<int>("HopsAsperDialog"), 2);
  CaptureSink log;
  // Numbers convert to each other but not to bool: 2.5 reads as false, with a message.
  EXPECT_FALSE(store.GetValue<bool>("HopsAsperDialog"));
  EXPECT_TRUE(log.Contains("holds a float, not a bool"));
  // Reading a missing name gives a zero or empty value without adding it, so only the variable
  // that was set is listed.
  EXPECT_EQ(store.Variables().size(), 1u);
}

}  // namespace
}  // namespace engine::graph::testing
