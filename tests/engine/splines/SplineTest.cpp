/*
 * Builds roads out of child nodes inside a headless world and checks how followers travel along
 * them and change roads at junctions. The fixture creates the road, links points of roads and
 * places a paused follower, so a test moves it by explicit distances. A listener writes down the
 * name of each point reached, and the tests compare that order with the follower's final spline
 * and position. The remaining tests cover input that must be refused, logged or forgotten without
 * upsetting the rest.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/splines/Spline.h"
#include "engine/splines/SplineControlPoint.h"
#include "engine/splines/SplineFollower.h"
#include "engine/splines/SplineJunction.h"
#include "engine/testing/HeadlessWorld.h"

namespace engine::splines {
namespace {

class SplineTest : public ::testing::Test {
 protected:
  // Each point becomes a child of the spline's node, named after the road plus its index, so "R"
  // with three points gives R0, R1 and R2. The expected lists of reached points rely on these
  // names.
  Spline& Road(const std::string& name, const std::vector<Vector3>& points) {
    Node& node = w.CreateNode(name);
    auto& spline = node.AddComponent<Spline>();
    for (std::size_t i = 0; i < points.size(); ++i) {
      Node& point = w.CreateNode(name + std::to_string(i), &node);
      // The position is set first, so the point is already in its place when the control point
      // component arrives.
      point.SetPosition(points[i]);
      point.AddComponent<SplineControlPoint>();
    }
    return spline;
  }
  static SplineControlPoint& At(Spline& spline, int i) {
    // at() throws for an index past the end, so a spline with fewer points than expected fails
    // loudly instead of reading past the list.
    return *spline.ControlPoints().at(static_cast<std::size_t>(i));
  }
  SplineJunction& Join(std::initializer_list<Node*> nodes) {
    Node& node = w.CreateNode("Junction");
    // The node stays inactive while the list is filled, so the junction becomes active with its
    // complete list rather than an empty one.
    node.SetActive(false);
    auto& junction = node.AddComponent<SplineJunction>();
    // Null pointers are put into the list like any other entry; one test passes one on purpose to
    // see it reported.
    for (Node* n : nodes) junction._controlPoints.emplace_back(n);
    node.SetActive(true);
    return junction;
  }
  // The spline is set before the position, because the position is a distance along that spline.
  // The follower is left paused so that stepping the world does not move it behind the test's
  // back.
  SplineFollower& Follow(Spline& spline, float position = 0.0f) {
    auto& follower = w.CreateWith<SplineFollower>("Follower");
    follower.SetSpline(&spline);
    follower.SetPosition(position);
    follower.Pause();
    return follower;
  }
  // Names of the points a follower reaches, in order.
  void Record(SplineFollower& follower) {
    follower.onControlPointReached += Event<const ControlPointReachedArgs&>::Listener(
        [this](const ControlPointReachedArgs& args) { reached.push_back(args.controlPoint.node().name()); });
  }

  testing::HeadlessWorld w{{.headlessStep = 0.1}};
  std::vector<std::string> reached;
};

// The first gap is a 3-4-5 triangle, so it is 5 long, and the second adds 10, which makes 15.
// Distance 2.5 is halfway along the first gap, at (1.5, 0, 2); distance 10 lies 5 into the second,
// at z = 4 + 5 = 9.
TEST_F(SplineTest, DistancesAreTheArcLengthThroughThePoints) {
  Spline& spline = Road("R", {Vector3(0), Vector3(3, 0, 4), Vector3(3, 0, 14)});
  EXPECT_FLOAT_EQ(At(spline, 1).Distance(), 5.0f);
  EXPECT_FLOAT_EQ(spline.Length(), 15.0f);
  EXPECT_TRUE(At(spline, 2).IsLastControlPoint());
  EXPECT_EQ(spline.NextControlPoint(At(spline, 0)), &At(spline, 1));
  EXPECT_EQ(spline.NextControlPoint(At(spline, 2)), nullptr);
  const Vector3 half = spline.PositionAt(2.5f);
  EXPECT_NEAR(half.x, 1.5f, 1e-5f);
  EXPECT_NEAR(half.z, 2.0f, 1e-5f);
  EXPECT_NEAR(spline.PositionAt(10.0f).z, 9.0f, 1e-5f);
}

TEST_F(SplineTest, AdvancingRaisesEveryPointPassedInOrderAndStopsAtTheEnd) {
  Spline& spline = Road("R", {Vector3(0), Vector3(0, 0, 1), Vector3(0, 0, 2), Vector3(0, 0, 3)});
  SplineFollower& follower = Follow(spline, 0.5f);
  Record(follower);
  follower.Advance(2.0f, MovementDirection::Forward);
  EXPECT_EQ(reached, (std::vector<std::string>{"R1", "R2"}));
  EXPECT_FLOAT_EQ(follower.Position(), 2.5f);
  EXPECT_NEAR(follower.node().position().z, 2.5f, 1e-5f);
  // From 2.5 this asks for 7.5, but the road ends at 3 and has no junction, so the follower stops
  // there. Coming back by 1.5 it passes R2 only: R3, where it stood, is not raised a second time.
  follower.Advance(5.0f, MovementDirection::Forward);
  EXPECT_FLOAT_EQ(follower.Position(), 3.0f);
  follower.Advance(1.5f, MovementDirection::Backward);
  EXPECT_EQ(reached, (std::vector<std::string>{"R1", "R2", "R3", "R2"}));
  EXPECT_FLOAT_EQ(follower.Position(), 1.5f);
}

TEST_F(SplineTest, APlayingFollowerMovesItselfEachFrameAPausedOneOnlyWhenAdvanced) {
  Spline& spline = Road("R", {Vector3(0), Vector3(0, 0, 10)});
  SplineFollower& follower = Follow(spline);
  follower.SetSpeed(-2.0f);
  // The sign is dropped, so a speed is a magnitude; which way to go is a separate setting.
  EXPECT_EQ(follower.Speed(), 2.0f);
  w.Step(2);
  EXPECT_EQ(follower.Position(), 0.0f);
  follower.Play();
  w.Step(2);
  // Two frames of 0.1 s at speed 2 cover 0.4 units.
  EXPECT_NEAR(follower.Position(), 0.4f, 1e-5f);
}

TEST_F(SplineTest, TheRelativePositionIsTheShareOfTheLengthAndSettingItMovesTheNode) {
  Spline& spline = Road("R", {Vector3(0), Vector3(0, 0, 10)});
  SplineFollower& follower = Follow(spline, 2.5f);
  EXPECT_NEAR(follower.RelativePosition(), 0.25f, 1e-5f);
  // Setting the share moves the node at once, without a step or an Advance: 0.6 of 10 units puts
  // it at z = 6.
  follower.SetRelativePosition(0.6f);
  EXPECT_NEAR(follower.Position(), 6.0f, 1e-4f);
  EXPECT_NEAR(follower.node().position().z, 6.0f, 1e-3f);
  follower.Advance(100.0f, MovementDirection::Forward);
  EXPECT_FLOAT_EQ(follower.RelativePosition(), 1.0f) << "the end of the spline";
  follower.SetRelativePosition(1.5f);
  EXPECT_FLOAT_EQ(follower.RelativePosition(), 1.0f) << "limited to the spline";
  follower.SetRelativePosition(-1.0f);
  EXPECT_FLOAT_EQ(follower.RelativePosition(), 0.0f);

  // Without a spline there is no length to take a share of, so the setter has no effect and the
  // share reads 0.
  SplineFollower& lost = w.CreateWith<SplineFollower>("Lost");
  lost.SetRelativePosition(0.5f);
  EXPECT_EQ(lost.RelativePosition(), 0.0f) << "no spline";
  EXPECT_EQ(lost.node().position(), Vector3(0.0f));
}

// At the end of "A" the toolkit's own rule goes on along "B"; mid-spline it keeps the spline.
TEST_F(SplineTest, FollowUpLeavesASplineOnlyAtItsEnd) {
  Spline& a = Road("A", {Vector3(0), Vector3(0, 0, 5), Vector3(0, 0, 10)});
  Spline& b = Road("B", {Vector3(0, 0, 10), Vector3(0, 0, 20)});
  Spline& c = Road("C", {Vector3(0, 0, 5), Vector3(5, 0, 10)});
  // This junction links the end of A to the start of B, while the next one links the middle of A
  // to C. Only the first may lead the follower away.
  Join({&At(a, 2).node(), &At(b, 0).node()});
  Join({&At(a, 1).node(), &At(c, 0).node()});
  SplineFollower& follower = Follow(a);
  Record(follower);
  // Ten units use up A and the remaining two are spent on B. Both sides of the junction are
  // reported, A2 and then B0, and C is never entered although A1 is passed.
  follower.Advance(12.0f, MovementDirection::Forward);
  EXPECT_EQ(reached, (std::vector<std::string>{"A1", "A2", "B0"}));
  EXPECT_EQ(follower.GetSpline(), &b);
  EXPECT_FLOAT_EQ(follower.Position(), 2.0f);
}

// A selector that always answers with the second point in the junction's list, whatever the
// geometry, and notes the point at which it was asked. The junction must hold at least two points,
// or at() throws.
class PickSecond : public JunctionSelector {
 public:
  SplineControlPoint* SelectConnectedControlPoint(SplineFollower&, SplineJunction& junction,
                                                  SplineControlPoint& current) override {
    asked.push_back(current.node().name());
    return junction.ControlPoints().at(1);
  }
  std::vector<std::string> asked;
};

TEST_F(SplineTest, ACustomSelectorChoosesWhereTheFollowerGoesOn) {
  Spline& a = Road("A", {Vector3(0), Vector3(0, 0, 5), Vector3(0, 0, 10)});
  Spline& c = Road("C", {Vector3(0, 0, 5), Vector3(3, 0, 9), Vector3(6, 0, 13)});
  auto& junction = Join({&At(a, 1).node(), &At(c, 0).node()});
  auto& selector = w.CreateWith<PickSecond>("Selector");
  SplineFollower& follower = Follow(a);
  Record(follower);
  follower.SetJunctionBehaviour(JunctionBehaviour::Custom);
  follower.SetCustomSelector(&selector);
  follower.Advance(7.0f, MovementDirection::Forward);
  // The selector is asked once, at A1; arriving at C0 through the junction does not ask again.
  // Five of the seven units lead to A1, which leaves two along C.
  EXPECT_EQ(selector.asked, (std::vector<std::string>{"A1"}));
  EXPECT_EQ(reached, (std::vector<std::string>{"A1", "C0"}));
  EXPECT_EQ(follower.GetSpline(), &c);
  EXPECT_FLOAT_EQ(follower.Position(), 2.0f);
  // A heads along (0, 0, 1) and C along (3, 0, 4), which is 5 long, so the cosine is 4/5 and the
  // angle about 36.87 degrees.
  EXPECT_NEAR(SplineJunction::Angle(a, At(a, 1), MovementDirection::Forward, At(c, 0)), 36.8699f, 1e-3f);
  EXPECT_TRUE(junction.Contains(&At(c, 0)));
}

// Two 10-unit splines joined end to start both ways make a 20-unit loop.
TEST_F(SplineTest, EveryAdvanceEndsAndANonFiniteOneIsRefused) {
  Spline& a = Road("A", {Vector3(0), Vector3(0, 0, 10)});
  Spline& b = Road("B", {Vector3(0, 0, 10), Vector3(10, 0, 10)});
  Join({&At(a, 1).node(), &At(b, 0).node()});
  // B ends at (10, 0, 10) and A starts at the origin, yet passing through the junction costs no
  // distance, so the loop stays 20 units long.
  Join({&At(b, 1).node(), &At(a, 0).node()});
  SplineFollower& follower = Follow(a, 2.0f);
  Record(follower);
  // A refused distance leaves both spline and position alone, raises no point and logs one error,
  // hence two messages after the two values.
  for (const float bad : {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
    follower.Advance(bad, MovementDirection::Forward);
    EXPECT_EQ(follower.GetSpline(), &a);
    EXPECT_EQ(follower.Position(), 2.0f);
  }
  EXPECT_EQ(w.log().Matching("'Follower' was asked to advance by a distance that is not finite").size(), 2u);
  EXPECT_TRUE(reached.empty());

  // Far beyond where taking one gap off still changes the distance; whole loops are skipped.
  follower.Advance(1.0e9f, MovementDirection::Forward);
  // 1e9 is a whole multiple of 20, so the follower ends where it began, at 2 on A. Fewer than ten
  // events show that the skipped loops raise no points.
  EXPECT_EQ(follower.GetSpline(), &a);
  EXPECT_FLOAT_EQ(follower.Position(), 2.0f);
  EXPECT_LT(reached.size(), 10u);
  reached.clear();
  follower.SetDirection(MovementDirection::Backward);
  follower.Advance(1.0e9f + 1024.0f, MovementDirection::Backward);
  // The extra 1024 leaves 4 after whole loops. Two units back from position 2 reach the start of
  // A, and two more from the end of B give 8.
  EXPECT_EQ(follower.GetSpline(), &b);
  EXPECT_NEAR(follower.Position(), 8.0f, 1e-3f);
  EXPECT_LT(reached.size(), 10u);
  EXPECT_EQ(w.log().Count(LogLevel::Error), 2);
}

TEST_F(SplineTest, BadRoadsLogOnceAndAreLeftOut) {
  Spline& lone = Road("Lone", {Vector3(0)});
  // A single point makes no road, so the spline reports no points at all. The point's node is
  // therefore fetched with GetChild further down instead of through the spline.
  EXPECT_EQ(lone.ControlPointCount(), 0);
  EXPECT_EQ(At(Road("Ok", {Vector3(0), Vector3(0, 0, 1)}), 0).Index(), 0);
  SplineFollower& follower = Follow(lone);
  follower.Advance(1.0f, MovementDirection::Forward);
  EXPECT_EQ(follower.Position(), 0.0f);
  // The count, the follower's setup and the advance all touched the bad spline, but it is reported
  // only once.
  EXPECT_EQ(w.log().Matching("'Lone' has fewer than two control points").size(), 1u);

  Node& stray = w.CreateNode("Stray");
  // Of the three entries only the last is kept: the first node has no control point component and
  // the second is null. Each of those two gets its own message.
  auto& junction = Join({&stray, nullptr, lone.node().GetChild(0)});
  EXPECT_EQ(junction.ControlPoints().size(), 1u);
  EXPECT_EQ(w.log().Matching("names 'Stray', which is no control point").size(), 1u);
  EXPECT_EQ(w.log().Matching("names a missing node").size(), 1u);
}

TEST_F(SplineTest, APointThatGoesLeavesItsSplineAndJunction) {
  Spline& spline = Road("R", {Vector3(0), Vector3(0, 0, 5), Vector3(0, 0, 10)});
  auto& junction = Join({&At(spline, 1).node()});
  // The removal counts at once, before any step. With the middle point gone the road runs straight
  // from 0 to 10, so its length is still 10 and only the count drops.
  Object::Destroy(&At(spline, 1).node());
  EXPECT_EQ(spline.ControlPointCount(), 2);
  EXPECT_FLOAT_EQ(spline.Length(), 10.0f);
  EXPECT_TRUE(junction.ControlPoints().empty());
  w.Step();
}

}  // namespace
}  // namespace engine::splines
