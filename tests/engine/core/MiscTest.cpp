#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <regex>
#include <set>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

TEST(Random, RangesStayInsideTheirBounds) {
  Random r(7);
  bool sawMax = false;
  for (int i = 0; i < 200000; ++i) {
    const float f = r.Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
    const int n = r.Range(0, 3);
    ASSERT_GE(n, 0);
    ASSERT_LT(n, 3);
    sawMax |= r.Range(2.0f, 2.0f) == 2.0f;
  }
  EXPECT_TRUE(sawMax);
  EXPECT_EQ(r.Range(5, 5), 5);
  Random a(42), b(42);
  EXPECT_EQ(a.Range(0, 1000000), b.Range(0, 1000000));
}

TEST(Random, UuidsAreVersionFourAndDistinct) {
  const std::regex form("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
  std::set<std::string> seen;
  for (int i = 0; i < 100; ++i) {
    const auto id = NewUuid();
    EXPECT_TRUE(std::regex_match(id, form)) << id;
    seen.insert(id);
  }
  EXPECT_EQ(seen.size(), 100u);
}

TEST(Layers, NamesAndMasks) {
  LayerMask::Reset();
  LayerMask::Define(8, "LookAt");
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("LookAt"), 8);
  EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
  EXPECT_EQ(LayerMask::GetMask({"UI", "LookAt", "Nope"}), (1 << 5) | (1 << 8));
  EXPECT_EQ(LayerMask::LayerToName(40), "");
  LayerMask::Reset();
  EXPECT_EQ(LayerMask::NameToLayer("LookAt"), -1);
}

TEST(Math, EulerRoundTrip) {
  const Vector3 cases[] = {{0, 0, 0}, {10, 20, 30}, {0, 270, 0}, {350, 5, 180}};
  for (const auto& e : cases) {
    const Quaternion q = QuaternionEuler(e);
    const Quaternion back = QuaternionEuler(EulerAngles(q));
    EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5) << e.x << "," << e.y << "," << e.z;
  }
}

// Normalising is idempotent to the bit (a scene written, read and written again keeps its
// text), and degenerate rotations become the identity rather than zeros or NaN.
TEST(Math, NormalizedRotationIsUnitAndStableOnceUnit) {
  const Quaternion identity = QuaternionIdentity();
  struct Case {
    Quaternion in;
    bool identityExpected;
  };
  const float huge = std::numeric_limits<float>::max();
  const Case cases[] = {
      {{0.3f, 0.1f, -0.7f, 0.2f}, false},  {{2, 0, 0, 0}, false},       {{1e-30f, 0, 0, 1e-30f}, false},
      {{huge, huge, 0, huge}, false},      {{0, 0, 0, 0}, true},        {{std::numeric_limits<float>::infinity(), 0, 0, 0}, true},
      {{std::nanf(""), 1, 0, 0}, true},
  };
  for (const auto& c : cases) {
    const Quaternion once = NormalizedRotation(c.in);
    EXPECT_NEAR(glm::dot(once, once), 1.0f, 1e-6f) << c.in.w << "," << c.in.x;
    if (c.identityExpected) {
      EXPECT_EQ(once, identity);
    }
    EXPECT_EQ(NormalizedRotation(once), once) << c.in.w << "," << c.in.x;
  }
  Random random(3);
  for (int i = 0; i < 1000; ++i) {
    const Quaternion q(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f),
                       random.Range(-1.0f, 1.0f));
    const Quaternion once = NormalizedRotation(q);
    ASSERT_EQ(NormalizedRotation(once), once);
  }
}

TEST(Log, RichTextIsKeptInEntriesAndStrippedForDisplay) {
  CaptureSink log;
  Log::Error("<b>[Main.Start]:</b> <i>door</i> open");
  ASSERT_EQ(log.entries.size(), 1u);
  EXPECT_EQ(log.entries[0].message, "<b>[Main.Start]:</b> <i>door</i> open");
  EXPECT_EQ(StripRichText(log.entries[0].message), "[Main.Start]: door open");
}

}  // namespace
}  // namespace engine

#include "engine/testing/HeadlessWorld.h"

namespace engine {
namespace {

class Named : public Component {};

TEST(Log, AComponentContextGoesByItsNodeName) {
  testing::HeadlessWorld w;
  auto& c = w.CreateWith<Named>("radio");
  Log::Warning("static on the line", &c);
  ASSERT_EQ(w.log().Matching("static").size(), 1u);
  EXPECT_EQ(w.log().Matching("static")[0].context, "radio");
}

}  // namespace
}  // namespace engine
