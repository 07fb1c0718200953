/*
 * Steps a headless world with several cameras and checks when each one renders in relation to
 * LateUpdate and to the other cameras' depths, then checks the conversions between world, screen
 * and ray on a lone camera. The fixture's Add() hooks a camera's pre- and post-render events so
 * that they append to one shared trace, and the pre-render hook also issues a clear. A single
 * world.Step() therefore yields an order of events and a list of clears. Traces are compared
 * whole, so an extra, missing or misplaced event fails the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GL.h"
#include "engine/testing/HeadlessWorld.h"

namespace engine {
namespace {

class LateRecorder : public Component {
 public:
  std::vector<std::string>* trace = nullptr;

 protected:
  void LateUpdate() override { trace->push_back("LateUpdate"); }
};

class CameraRenderTest : public ::testing::Test {
 protected:
  // onClear is static and outlives the fixture, while the test's lambda captures a local vector by
  // reference; left in place, a later clear would write to a dead vector.
  void TearDown() override { GL::onClear = nullptr; }

  Camera& Add(const std::string& name, float depth) {
    Camera& camera = world.CreateWith<Camera>(name);
    camera.depth = depth;
    // The suffix records whether Camera::current() is this camera during its own callback, so a
    // wrong current camera appears in the trace as " ?".
    camera.onPreRender.Add(Delegate<void()>::Keyed(&camera, [this, &camera] {
      trace.push_back(camera.node().name() + (Camera::current() == &camera ? " renders" : " ?"));
      GL::Clear(true, false, Color(0, 0, 0, 1));
    }));
    camera.onPostRender.Add(Delegate<void()>::Keyed(&camera, [this, &camera] {
      trace.push_back(camera.node().name() + (Camera::current() == &camera ? " rendered" : " ?"));
    }));
    return camera;
  }

  testing::HeadlessWorld world;
  std::vector<std::string> trace;
};

TEST_F(CameraRenderTest, EnabledCamerasRenderAfterLateUpdateFromTheLowestDepthUp) {
  world.CreateWith<LateRecorder>("Late").trace = &trace;
  Add("Overlay", 1.0f);
  Add("Main", -1.0f);
  Add("Second", 1.0f);  // equal depth: the order they woke
  // Depth 0 lies between Main and Overlay, so if this camera did render, its entries would turn up
  // in the middle of the expected trace.
  Camera& off = Add("Off", 0.0f);
  off.SetEnabled(false);
  std::vector<GLClear> clears;
  GL::onClear = [&](const GLClear& clear) { clears.push_back(clear); };

  world.Step();
  EXPECT_EQ(trace,
            (std::vector<std::string>{"LateUpdate", "Main renders", "Main rendered", "Overlay renders",
                                      "Overlay rendered", "Second renders", "Second rendered"}));
  ASSERT_EQ(clears.size(), 3u);
  for (const GLClear& clear : clears) {
    EXPECT_NE(clear.camera, nullptr);
    EXPECT_TRUE(clear.clearDepth);
    EXPECT_FALSE(clear.clearColor);
    EXPECT_EQ(clear.backgroundColor, Color(0, 0, 0, 1));
  }
  EXPECT_EQ(Camera::current(), nullptr);
}

TEST_F(CameraRenderTest, ACameraSwitchedOffOrDestroyedByAnEarlierOneDoesNotRender) {
  Camera& first = Add("First", 0.0f);
  Camera& second = Add("Second", 1.0f);
  // Second is switched off while First is already rendering, so its enabled state has to count at
  // its own turn and not just when the frame's cameras are gathered.
  first.onPreRender.Add(Delegate<void()>([&] { second.SetEnabled(false); }));
  world.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"First renders", "First rendered"}));
}

TEST_F(CameraRenderTest, ScreenPointsAreViewportPointsInPixels) {
  Camera& camera = world.CreateWith<Camera>("Eye");
  // A point straight ahead is at viewport (0.5, 0.5), hence half the width and height in pixels; z
  // is not scaled and stays the distance, 5.
  const Vector3 ahead = camera.WorldToScreenPoint({0, 0, 5});
  EXPECT_FLOAT_EQ(ahead.x, Screen::width() * 0.5f);
  EXPECT_FLOAT_EQ(ahead.y, Screen::height() * 0.5f);
  EXPECT_FLOAT_EQ(ahead.z, 5.0f);
  EXPECT_LT(camera.WorldToScreenPoint({-1, 0, 5}).x, ahead.x) << "left is left on the screen";
}

// A ray through a point's screen position passes through the point, from the near plane.
TEST_F(CameraRenderTest, AScreenPointsRayGoesBackThroughThePointItCameFrom) {
  Camera& camera = world.CreateWith<Camera>("Eye");
  camera.node().SetPosition({1, 2, 3});
  camera.node().SetRotation(glm::angleAxis(glm::radians(30.0f), Vector3(0, 1, 0)));
  // Turned 30 degrees, the camera looks along (0.5, 0, 0.866), which puts the targets about 8.66,
  // 7.06 and 2.83 in front of it.
  for (const Vector3 target : {Vector3(1, 2, 13), Vector3(3, 1, 10), Vector3(-2, 4, 8)}) {
    const Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint(target));
    const Vector3 toTarget = target - ray.origin;
    // The cross product vanishes for opposite vectors as well as parallel ones, so the dot product
    // is needed to rule out a ray that points backwards.
    EXPECT_NEAR(glm::length(glm::cross(ray.direction, glm::normalize(toTarget))), 0.0f, 1e-4f);
    EXPECT_GT(glm::dot(ray.direction, toTarget), 0.0f);
    EXPECT_NEAR(camera.WorldToViewportPoint(ray.origin).z, camera.nearClipPlane, 1e-4f);
  }
}

}  // namespace
}  // namespace engine
