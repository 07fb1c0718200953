/*
 * Checks two small parts of persistence: the dirty flag of AbstractPersistenceService, through a
 * service that counts its writes, and JSonSerializer, through a struct whose callbacks leave
 * visible traces.
 */
#include "framework/persistence/AbstractPersistenceService.h"

#include <gtest/gtest.h>

#include "engine/testing/HeadlessWorld.h"
#include "framework/persistence/JSonSerializer.h"

namespace Tarnwick::Persistence {
namespace {

class CountingService final : public AbstractPersistenceService {
 public:
  std::string Name() const override { return "CountingService"; }
  void InitService() override {}
  void Close() override {}
  void Read() override {}
  void Write() override { ++writes; }
  void Reset() override {}
  int writes = 0;
};

TEST(AbstractPersistenceService, WriteIfDirtyWritesOnceOnlyWhenDirtyAndLeavesItClean) {
  engine::testing::HeadlessWorld world;
  auto& service = world.CreateWith<CountingService>("Service");
  service.WriteIfDirty();
  EXPECT_EQ(service.writes, 0);
  EXPECT_FALSE(service.IsDirty());
  service.SetDirty();
  // The first call writes and clears the flag, so the second finds nothing to do.
  service.WriteIfDirty();
  service.WriteIfDirty();
  EXPECT_EQ(service.writes, 1);
  EXPECT_FALSE(service.IsDirty());
}

struct Pair : ITWSerializationCallbackReceiver {
  std::string key;
  int value = 0;
  int after = 0;
  // Changes the value so that the text shows the callback ran before writing: 4 is stored as 40.
  void OnBeforeSerialize() override { value *= 10; }
  void OnAfterDeserialize() override { ++after; }
};
void to_json(nlohmann::json& j, const Pair& p) { j = {{"key", p.key}, {"value", p.value}}; }
void from_json(const nlohmann::json& j, Pair& p) {
  // at throws on a missing key and get_to on a wrong type, so incomplete input does not pass as a
  // Pair.
  j.at("key").get_to(p.key);
  j.at("value").get_to(p.value);
}

TEST(JSonSerializer, RoundTripsWithTheCallbacksAndRefusesDamagedText) {
  engine::CaptureSink log;
  JSonSerializer<Pair> serializer;
  serializer.SetPrettyPrint(false);
  Pair pair;
  pair.key = "e";
  pair.value = 4;
  const std::string text = serializer.Serialize(pair);
  EXPECT_EQ(text, R"({"key":"e","value":40})");
  const auto back = serializer.Deserialize(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->value, 40);
  EXPECT_EQ(back->after, 1);

  // The first text lacks its closing brace; the second parses but has a number where key needs a
  // string. Together they log two errors.
  EXPECT_FALSE(serializer.Deserialize(R"({"key":"e")"));
  EXPECT_FALSE(serializer.Deserialize(R"({"key":1,"value":2})"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

}  // namespace
}  // namespace Tarnwick::Persistence
