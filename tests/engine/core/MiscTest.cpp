/*
 * Checks random numbers, ids, layer names, rotation and vector helpers and the log by calling them
 * directly and comparing results. Many tests walk a table of cases, with the input streamed into
 * the failure message so that a broken row can be told apart. Layers live in static state, so that
 * test resets them before and after itself. The log tests need their sink or world to exist before
 * the message is written, because they read the captured entries back.
 */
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

// The float range may return its upper bound, the integer range may not: Range(0, 3) gives 0, 1 or
// 2, which suits picking an index. ASSERT leaves at the first bad draw instead of reporting
// thousands.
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
    // A range with equal ends must return that end.
    sawMax |= r.Range(2.0f, 2.0f) == 2.0f;
  }
  EXPECT_TRUE(sawMax);
  // An empty integer range gives its lower bound; a plain modulo by max - min would divide by zero
  // here.
  EXPECT_EQ(r.Range(5, 5), 5);
  // Equal seeds must give equal draws, or runs could not be repeated.
  Random a(42), b(42);
  EXPECT_EQ(a.Range(0, 1000000), b.Range(0, 1000000));
}

TEST(Random, UuidsAreVersionFourAndDistinct) {
  // The third group starts with the version digit 4, and the fourth with 8, 9, a or b, the variant
  // bits 10.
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
  // "UI" below is found without being defined here, so Reset leaves built-in names in place and
  // Define adds to them.
  LayerMask::Define(8, "LookAt");
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("LookAt"), 8);
  EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
  // Unknown names add no bit, although NameToLayer gives -1 for them: the mask is 32 + 256 = 288.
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
    // The rotations are compared, not the angles, since different angles can describe one
    // rotation. The absolute value is needed because q and -q turn alike, with a dot product of
    // -1.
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
  // The extremes defeat a plain float length: 1e-30 squared underflows to 0 and the largest float
  // squared overflows to infinity, yet both rows still have a direction and must come out at unit
  // length.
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
    // Exact equality on purpose: a drift in the last bit would already change saved text.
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

// Vectors slerp as directions with lengths, exactly onto their ends, and never NaN for
// zero, parallel or opposite inputs.
TEST(Math, VectorSlerpTurnsDirectionAndInterpolatesLength) {
  struct Case {
    Vector3 a, b;
    float t;
    Vector3 expected;
  };
  // Each component of a unit vector halfway through a quarter turn, about 0.7071. Times the middle
  // length 2 it gives about (1.414, 0, 1.414).
  const float h = std::sqrt(0.5f);
  const Case cases[] = {
      {{1, 0, 0}, {0, 0, 3}, 0.5f, Vector3(h, 0, h) * 2.0f},  // quarter turn, length 1 -> 3
      {{1, 0, 0}, {0, 0, 3}, 1.0f, {0, 0, 3}},
      {{1, 0, 0}, {0, 0, 3}, 2.0f, {0, 0, 3}},                // t limited to 1
      {{1, 0, 0}, {0, 0, 3}, -1.0f, {1, 0, 0}},
      {{2, 0, 0}, {4, 0, 0}, 0.5f, {3, 0, 0}},                // parallel
      {{0, 0, 0}, {0, 2, 0}, 0.25f, {0, 0.5f, 0}},            // from zero: straight
  };
  for (const auto& c : cases) {
    const Vector3 got = Slerp(c.a, c.b, c.t);
    EXPECT_NEAR(glm::distance(got, c.expected), 0.0f, 1e-5f) << c.t << " " << got.x << "," << got.y << "," << got.z;
  }
  // Compared exactly, because rounding at t = 1 would leave the result just beside the end.
  EXPECT_EQ(Slerp({0.3f, 1.7f, -2}, {5, -1, 0.25f}, 1.0f), Vector3(5, -1, 0.25f));
  const Vector3 halfRound = Slerp({0, 0, 1}, {0, 0, -3}, 0.5f);  // opposite: a quarter turn each way
  // Opposite vectors do not fix a plane to turn in, so only what holds for any plane is checked:
  // length 2, midway between 1 and 3, and no z left.
  EXPECT_NEAR(glm::length(halfRound), 2.0f, 1e-5f);
  EXPECT_NEAR(halfRound.z, 0.0f, 1e-5f);
}

TEST(Math, MoveTowardsNeverPassesTheTarget) {
  EXPECT_EQ(MoveTowards({0, 0, 0}, {0, 0, 10}, 4.0f), Vector3(0, 0, 4));
  // A step of 40 over a distance of 10 stops on the target. In the next case the distance is 0, so
  // dividing by it would give NaN.
  EXPECT_EQ(MoveTowards({0, 0, 0}, {0, 0, 10}, 40.0f), Vector3(0, 0, 10));
  EXPECT_EQ(MoveTowards({1, 1, 1}, {1, 1, 1}, 0.0f), Vector3(1, 1, 1));
}

// Critically damped: reaches the target without overshooting, settles, and does nothing
// without elapsed time.
TEST(Math, SmoothDampSettlesWithoutOvershoot) {
  // Carried from call to call by reference; a fresh velocity each frame would lose the motion
  // built up so far.
  Vector3 velocity(0.0f);
  Vector3 p(0.0f);
  const Vector3 target(0, 0, 10);
  float previous = 0.0f;
  // 600 steps of 1/60 s are 10 seconds, ten times the smooth time, enough to come within 0.001.
  for (int i = 0; i < 600; ++i) {
    p = SmoothDamp(p, target, velocity, 1.0f, 1.0f / 60.0f);
    ASSERT_LE(p.z, 10.0f);
    ASSERT_GE(p.z, previous);
    previous = p.z;
  }
  EXPECT_NEAR(p.z, 10.0f, 1e-3f);
  const Vector3 before = p;
  // Smooth time and elapsed time are both 0, and the position must come back unchanged even though
  // the target is elsewhere.
  EXPECT_EQ(SmoothDamp(before, {5, 5, 5}, velocity, 0.0f, 0.0f), before);
  Vector3 still(0.0f);
  EXPECT_NEAR(SmoothDamp({0, 0, 0}, {0, 0, 1}, still, 0.0f, 0.1f).z, 1.0f, 1e-5f);  // tiny smooth time
}

TEST(Math, LookRotationPointsForwardWithUpInPlane) {
  const Quaternion q = LookRotation({1, 0, 0}, {0, 1, 0});
  // Forward is local +z, so turning (0, 0, 1) by q must give the requested direction.
  EXPECT_NEAR(glm::distance(q * Vector3(0, 0, 1), Vector3(1, 0, 0)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(q * Vector3(0, 1, 0), Vector3(0, 1, 0)), 0.0f, 1e-5f);
  // The cross product of parallel vectors is zero, so the given up cannot complete the axes here;
  // forward must still be right.
  const Quaternion straightUp = LookRotation({0, 3, 0}, {0, 1, 0});  // up along forward
  EXPECT_NEAR(glm::distance(straightUp * Vector3(0, 0, 1), Vector3(0, 1, 0)), 0.0f, 1e-5f);
  EXPECT_EQ(LookRotation({0, 0, 0}), QuaternionIdentity());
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

// Has no hooks; it only gives the log a component to name.
class Named : public Component {};

TEST(Log, AComponentContextGoesByItsNodeName) {
  testing::HeadlessWorld w;
  auto& c = w.CreateWith<Named>("radio");
  Log::Warning("static on the line", &c);
  ASSERT_EQ(w.log().Matching("static").size(), 1u);
  EXPECT_EQ(w.log().Matching("static")[0].context, "radio");
}

TEST(Math, NormalizeGivesUnitLengthOrZeroBelowTheThreshold) {
  struct Case {
    Vector3 v;
    Vector3 expected;
  };
  // The cut-off lies between 9e-6 and 2e-5. First row: length 5, so 3/5 and 4/5.
  const Case cases[] = {
      {{3.0f, 0.0f, 4.0f}, {0.6f, 0.0f, 0.8f}},
      {{0.0f, -2e-5f, 0.0f}, {0.0f, -1.0f, 0.0f}},  // short, but still a direction
      {{0.0f, 9e-6f, 0.0f}, Vector3(0.0f)},         // too short for one
      {Vector3(0.0f), Vector3(0.0f)},
  };
  for (const Case& c : cases) {
    const Vector3 n = Normalize(c.v);
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(n[axis], c.expected[axis], 1e-6f) << c.v.y;
  }
}

}  // namespace
}  // namespace engine
