/*
 * Samples keyframe curves between, on and beyond their keys, then reads a curve from JSON, writes
 * it back, reads the result again, and checks that malformed key lists are refused with a logged
 * error.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

TEST(AnimationCurveTest, EvaluatesBetweenKeysAndHoldsOutside) {
  const AnimationCurve linear = AnimationCurve::Linear(0, 0, 1, 1);
  // A key is time, value, in tangent, out tangent. With zero tangents the middle of a segment
  // gives the middle value: time 0.25, between (0, 0) and (0.5, 1), gives 0.5.
  const AnimationCurve arch({{1, 0, 0, 0}, {0, 0, 0, 0}, {0.5f, 1, 0, 0}});  // keys out of order
  const AnimationCurve single({{0.3f, 7, 0, 0}});
  struct Case {
    const AnimationCurve* curve;
    float time;
    float value;
  };
  const Case cases[] = {
      {&linear, 0.25f, 0.25f}, {&linear, -1, 0}, {&linear, 2, 1}, {&arch, 0.5f, 1}, {&arch, 0.25f, 0.5f},
      {&arch, 0.75f, 0.5f},    {&arch, 1.5f, 0}, {&single, 5, 7}, {&single, -5, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    EXPECT_NEAR(c.curve->Evaluate(c.time), c.value, 1e-6f);
  }
  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
}

TEST(AnimationCurveTest, ContentGivesKeysWithOrWithoutTangents) {
  CaptureSink log;
  ReadContext context("Curve.json");
  AnimationCurve curve;
  ASSERT_TRUE(FieldCodec<AnimationCurve>::Read(Json::parse("[[0, 0, 2, 2], [1, 1]]"), curve, context));
  ASSERT_EQ(curve.keys().size(), 2u);
  EXPECT_EQ(curve.keys()[0].outTangent, 2.0f);
  EXPECT_EQ(curve.keys()[1].inTangent, 0.0f);

  WriteContext write;
  AnimationCurve again;
  ASSERT_TRUE(
      FieldCodec<AnimationCurve>::Read(FieldCodec<AnimationCurve>::Write(curve, write), again, context));
  EXPECT_EQ(again.Evaluate(0.3f), curve.Evaluate(0.3f));

  for (const char* bad : {"{}", "[[0]]", "[[0, 1, 2]]", "[[0, \"one\"]]"}) {
    SCOPED_TRACE(bad);
    AnimationCurve kept = curve;
    EXPECT_FALSE(FieldCodec<AnimationCurve>::Read(Json::parse(bad), kept, context));
  }
  // One error per malformed text, so the reads that succeeded logged nothing.
  EXPECT_EQ(log.Count(LogLevel::Error), 4);
}

}  // namespace
}  // namespace engine
