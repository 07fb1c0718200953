/*
 * Checks how grass positions are packed into tiles, found again by chunk and loaded from JSON. The
 * first tests use one PositionCache in memory: ToBytes packs Vector4 records into 16 bytes each
 * and ToArray reads them back, even from bytes that were cut short or miscounted. The next covers
 * PositionCacheTiles, which pairs tileXY with cacheTiles by index. The TilesFileTest cases write a
 * resource file, load it through Resources and compare the tiles and the errors logged. The log is
 * cleared before each damaged case, so a count belongs to that case alone.
 */
#include <gtest/gtest.h>

#include "ride/grass/PositionCacheTiles.h"
#include "tests/ride/grass/GrassTestSupport.h"

namespace Roadmoor::testing {
namespace {

std::vector<std::byte> Bytes(std::initializer_list<int> values) {
  std::vector<std::byte> bytes;
  for (int v : values) bytes.push_back(static_cast<std::byte>(v));
  return bytes;
}

TEST(PositionCache, RecordsAreLittleEndianFloatsOnEveryHost) {
  PositionCache tile;
  tile.numElems = 1;
  // 1.0, -2.5, 0.5, 0.25 as IEEE-754 single precision, lowest byte first.
  tile.positionsBytes = Bytes({0x00, 0x00, 0x80, 0x3f, 0x00, 0x00, 0x20, 0xc0,  //
                               0x00, 0x00, 0x00, 0x3f, 0x00, 0x00, 0x80, 0x3e});
  const std::vector<Vector4> positions = tile.ToArray(0);
  ASSERT_EQ(positions.size(), 1u);
  EXPECT_EQ(positions[0], Vector4(1.0f, -2.5f, 0.5f, 0.25f));

  // Writing the decoded values must give back the same 16 bytes, so reader and writer are both
  // held to the literal bytes and not just to each other.
  PositionCache written;
  written.ToBytes(positions, 1);
  EXPECT_EQ(written.numElems, 1);
  EXPECT_EQ(written.positionsBytes, tile.positionsBytes);
}

TEST(PositionCache, ToBytesThenToArrayKeepsEveryRecordBitForBit) {
  // The very small, very large and denormal values would change in a narrower format, and -0.0
  // would lose its sign if zeros were normalised.
  std::vector<Vector4> records{{-1024.0f, 3.75f, 1e-30f, 1.0f}, {0.1f, -0.0f, 2048.0f, 0.019f}};
  records.push_back({std::numeric_limits<float>::denorm_min(), 1e30f, -7.0f, 0.5f});
  PositionCache tile;
  tile.ToBytes(records, 3);
  ASSERT_EQ(tile.positionsBytes.size(), 48u);
  const std::vector<Vector4> read = tile.ToArray(0);
  ASSERT_EQ(read.size(), 3u);
  // Compares bytes because float equality takes 0.0 and -0.0 for the same value.
  EXPECT_EQ(std::memcmp(read.data(), records.data(), sizeof(Vector4) * 3), 0);
  PositionCache again;
  again.ToBytes(read, 3);
  EXPECT_EQ(again.positionsBytes, tile.positionsBytes);
}

TEST(PositionCache, ToArrayTakesAPrefixAndNeverReadsPastTheBytes) {
  engine::testing::HeadlessWorld world;
  std::vector<Vector4> records;
  for (int i = 0; i < 10; ++i) records.push_back(Record(i));
  PositionCache tile;
  tile.ToBytes(records, 10);

  // num is the prefix asked for, and zero or less asks for all records; numElems is what the tile
  // claims and bytes is what it holds. The smallest limit wins: 47 bytes hold two whole 16-byte
  // records and 15 spare bytes, so 2 are read and the shortage is logged. A negative numElems
  // reads as an empty tile without an error.
  struct Case {
    int numElems;
    std::size_t bytes;
    int num;
    std::size_t expected;
    bool reportsShortTile;
  };
  for (const Case c : {Case{10, 160, 4, 4, false}, Case{10, 160, 0, 10, false}, Case{10, 160, -3, 10, false},
                       Case{10, 160, 50, 10, false}, Case{1000, 160, 0, 10, true}, Case{10, 47, 0, 2, true},
                       Case{-5, 160, 0, 0, false}}) {
    SCOPED_TRACE(::testing::Message()
                 << "numElems " << c.numElems << ", bytes " << c.bytes << ", num " << c.num);
    PositionCache damaged = tile;
    damaged.numElems = c.numElems;
    damaged.positionsBytes.resize(c.bytes);
    world.log().Clear();
    const std::vector<Vector4> read = damaged.ToArray(c.num);
    ASSERT_EQ(read.size(), c.expected);
    for (std::size_t i = 0; i < read.size(); ++i) EXPECT_EQ(read[i], Record(static_cast<int>(i)));
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), c.reportsShortTile ? 1 : 0);
  }
}

TEST(PositionCacheTiles, TilesAreFoundByTheirChunkAndMadeOnceWhenMissing) {
  PositionCacheTiles tiles;
  EXPECT_EQ(tiles.GetIndex({0, 0}), -1);
  PositionCache& made = tiles.CreatePositionCache(3, 1);
  // Set before the tile is asked for again; finding the 7 later shows that the second create call
  // for (3, 1) didn't replace it.
  made.numElems = 7;
  tiles.CreatePositionCache(0, 2);
  EXPECT_EQ(&tiles.CreatePositionCache(3, 1), &tiles.cacheTiles[0]);
  EXPECT_EQ(tiles.GetIndex({0, 2}), 1);
  // (1, 3) here and (2, 0) below are the existing chunks with x and y swapped, so a lookup that
  // mixed up the two would find a tile.
  EXPECT_EQ(tiles.GetIndex({1, 3}), -1);
  ASSERT_NE(tiles.GetPositionCache(3, 1), nullptr);
  EXPECT_EQ(tiles.GetPositionCache(3, 1)->numElems, 7);
  EXPECT_EQ(tiles.GetPositionCache(2, 0), nullptr);
  tiles.ClearAll();
  EXPECT_TRUE(tiles.tileXY.empty() && tiles.cacheTiles.empty());
}

class TilesFileTest : public GrassTest {
 protected:
  // Load takes the path without the Resources folder and the .json ending, while the Write calls
  // below give both.
  std::shared_ptr<PositionCacheTiles> Load(const std::string& name) {
    return engine::Resources::Load<PositionCacheTiles>("Grass/" + name);
  }
};

TEST_F(TilesFileTest, TheTilesFileGivesItsRecords) {
  WriteTiles("Tiles", {{{0, 0}, 2}, {{5, 3}, 30}});
  const auto tiles = Load("Tiles");
  ASSERT_TRUE(tiles);
  ASSERT_EQ(tiles->TileCount(), 2);
  const PositionCache* tile = tiles->GetPositionCache(5, 3);
  ASSERT_NE(tile, nullptr);
  const std::vector<Vector4> read = tile->ToArray(0);
  ASSERT_EQ(read.size(), 30u);
  EXPECT_EQ(read[29], Record(29));
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0);
}

TEST_F(TilesFileTest, ADamagedFileGivesOneErrorAndNoTilesBeyondWhatItHolds) {
  // Text that can't be parsed loads as null. With two chunks but one cache, only the first pair is
  // kept, so (1, 0) isn't found. Bad hex doesn't remove the tile itself, so TileCount stays 1.
  struct Case {
    const char* label;
    std::string text;
    int tiles;  // -1: nothing loads
    int errors;
  };
  const std::string record = HexRecords({Record(1)});
  const Case cases[] = {
      {"truncated", R"({"type": "Roadmoor.PositionCacheTiles", "fields": {"tileXY": [[0, 0]], "cacheT)", -1,
       1},
      {"lists of different lengths",
       R"({"type": "Roadmoor.PositionCacheTiles", "fields": {"tileXY": [[0, 0], [1, 0]], "cacheTiles": [{"numElems": 1, "positionsBytes": ")" +
           record + R"("}]}})",
       1, 1},
      {"bytes that are not hex",
       R"({"type": "Roadmoor.PositionCacheTiles", "fields": {"tileXY": [[0, 0]], "cacheTiles": [{"numElems": 1, "positionsBytes": "zz"}]}})",
       1, 1},
      {"odd hex",
       R"({"type": "Roadmoor.PositionCacheTiles", "fields": {"tileXY": [[0, 0]], "cacheTiles": [{"numElems": 1, "positionsBytes": "abc"}]}})",
       1, 1},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string name = "Damaged" + std::to_string(n++);
    Write("Resources/Grass/" + name + ".json", c.text);
    world.log().Clear();
    const auto tiles = Load(name);
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), c.errors);
    if (c.tiles < 0) {
      EXPECT_FALSE(tiles);
      continue;
    }
    ASSERT_TRUE(tiles);
    EXPECT_EQ(tiles->TileCount(), c.tiles);
    EXPECT_EQ(tiles->GetIndex({1, 0}), -1);
  }
}

// A damaged entry of either list is its own tile's loss only: the tiles around it keep their
// chunks and records.
TEST_F(TilesFileTest, ADamagedTileLeavesOnlyItsChunkEmpty) {
  const std::string one = HexRecords({Record(1)});
  const std::string two = HexRecords({Record(0), Record(1)});
  // The outer tiles hold one and two good records; only the chunk list and the middle bytes vary,
  // so each case damages a single entry.
  const auto file = [&](const std::string& xy, const std::string& middleBytes) {
    return R"({"type": "Roadmoor.PositionCacheTiles", "fields": {"tileXY": )" + xy +
           R"(, "cacheTiles": [{"numElems": 1, "positionsBytes": ")" + one +
           R"("}, {"numElems": 1, "positionsBytes": ")" + middleBytes + R"("}, {"numElems": 2, "positionsBytes": ")" +
           two + R"("}]}})";
  };
  struct Case {
    const char* label;
    std::string text;
    const char* errorAt;
  };
  const Case cases[] = {
      {"bytes that are not hex", file("[[0, 0], [1, 0], [2, 0]]", "zz"), "/fields/cacheTiles/1/positionsBytes"},
      {"a tile that is no pair", file("[[0, 0], [1], [2, 0]]", one), "/fields/tileXY/1"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string name = "Middle" + std::to_string(n++);
    Write("Resources/Grass/" + name + ".json", c.text);
    world.log().Clear();
    const auto tiles = Load(name);
    ASSERT_TRUE(tiles);
    // Counted before any ToArray call, because ToArray logs an error of its own when a tile has
    // fewer bytes than numElems claims.
    ASSERT_EQ(world.log().Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(world.log().Contains(name + ".json: " + c.errorAt));
    // The damaged entry keeps its slot. Dropping it from one list only would pair the third cache
    // with the wrong chunk.
    EXPECT_EQ(tiles->TileCount(), 3);
    ASSERT_NE(tiles->GetPositionCache(0, 0), nullptr);
    EXPECT_EQ(tiles->GetPositionCache(0, 0)->ToArray(0), std::vector<Vector4>{Record(1)});
    ASSERT_NE(tiles->GetPositionCache(2, 0), nullptr);
    EXPECT_EQ(tiles->GetPositionCache(2, 0)->ToArray(0).size(), 2u);
    // Either outcome counts as empty: the chunk can't be found, or it's found but gives no
    // records.
    const PositionCache* middle = tiles->GetPositionCache(1, 0);
    EXPECT_TRUE(middle == nullptr || middle->ToArray(0).empty());
  }
}

}  // namespace
}  // namespace Roadmoor::testing
