/*
 * Checks when renderers are told that they enter or leave view, how world points map to the
 * viewport, and that a copied material is independent. Each prop carries a recorder that writes
 * its visibility events to the fixture's trace, and world.Step() brings them about. Take() hands
 * over the trace and empties it, so each expectation covers just the events since the one before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/testing/HeadlessWorld.h"

namespace engine {
namespace {

class VisibilityRecorder : public Component {
 public:
  std::vector<std::string>* trace = nullptr;

 protected:
  void OnBecameVisible() override { trace->push_back(node().name() + " visible"); }
  void OnBecameInvisible() override { trace->push_back(node().name() + " invisible"); }
};

class VisibilityTest : public ::testing::Test {
 protected:
  MeshRenderer& Prop(const std::string& name, Vector3 position) {
    Node& node = world.CreateNode(name);
    node.SetPosition(position);
    // The pointer has to be set before the first step, since the recorder uses it without a null
    // check.
    node.AddComponent<VisibilityRecorder>().trace = &trace;
    return node.AddComponent<MeshRenderer>();
  }
  std::vector<std::string> Take() { return std::exchange(trace, {}); }

  // Members are built in order of declaration, so the world must stand before the camera that is
  // created in it.
  testing::HeadlessWorld world;
  std::vector<std::string> trace;
  Camera& camera = world.CreateWith<Camera>("Camera");
};

TEST_F(VisibilityTest, ARendererIsVisibleWhileItsCentreIsInAnEnabledCamerasView) {
  MeshRenderer& ahead = Prop("Ahead", {0, 0, 10});
  Prop("Behind", {0, 0, -10});
  // At (30, 0, 10) it is about 72 degrees off the view axis; moving it to (2, 0, 10) below brings
  // it to about 11.
  MeshRenderer& aside = Prop("Aside", {30, 0, 10});
  world.Step();
  EXPECT_EQ(Take(), std::vector<std::string>{"Ahead visible"});
  world.Step(3);
  EXPECT_TRUE(Take().empty()) << "told once per change";

  aside.node().SetPosition({2, 0, 10});
  // Disabling the renderer counts as leaving the view although its node has not moved.
  ahead.SetEnabled(false);
  world.Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"Ahead invisible", "Aside visible"}));
  EXPECT_TRUE(aside.isVisible());

  // The half turn swaps the two sides: Behind comes into view and Aside drops out, while the
  // disabled Ahead stays silent.
  camera.node().SetRotation(QuaternionEuler({0, 180, 0}));
  world.Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"Behind visible", "Aside invisible"}));

  // With no enabled camera left, nothing can be in view, so Behind is told it is invisible.
  camera.SetEnabled(false);
  aside.node().GetComponent<VisibilityRecorder>()->SetEnabled(false);
  world.Step();
  EXPECT_EQ(Take(), std::vector<std::string>{"Behind invisible"});
}

TEST_F(VisibilityTest, AViewportPointRunsFromZeroToOneAcrossTheView) {
  camera.aspect = 2.0f;
  // Half of 90 degrees has a tangent of 1, so the view reaches 1 up and, with aspect 2, 2 to the
  // side; (2, 1, 1) is its upper right corner.
  camera.fieldOfView = 90.0f;  // at distance 1 the view is 2 high and 4 wide
  const Vector3 corner = camera.WorldToViewportPoint({2, 1, 1});
  EXPECT_NEAR(corner.x, 1.0f, 1e-5f);
  EXPECT_NEAR(corner.y, 1.0f, 1e-5f);
  EXPECT_NEAR(corner.z, 1.0f, 1e-5f);
  const Vector3 centre = camera.WorldToViewportPoint({0, 0, 5});
  EXPECT_NEAR(centre.x, 0.5f, 1e-5f);
  EXPECT_NEAR(centre.y, 0.5f, 1e-5f);
  // The point lies on the view axis, so only its distance can rule it out.
  EXPECT_FALSE(camera.Sees({0, 0, 0.1f})) << "nearer than the near plane";
}

TEST(MaterialTest, ACopyChangesAlone) {
  Material shared;
  shared.SetName("Glow");
  shared.SetFloat("_Amount", 0.5f);
  Material copy(shared);
  copy.SetFloat("_Amount", 1.0f);
  // A property added to the copy must not appear in the source, which a shared property table
  // would let happen.
  copy.SetFloat("_Extra", 2.0f);
  EXPECT_EQ(shared.GetFloat("_Amount"), 0.5f);
  EXPECT_FALSE(shared.HasProperty("_Extra"));
  EXPECT_EQ(copy.GetFloat("_Amount"), 1.0f);
  EXPECT_EQ(copy.name(), "Glow");
  // A property that was never set reads as 0.
  EXPECT_EQ(shared.GetFloat("_Missing"), 0.0f);
}

}  // namespace
}  // namespace engine
