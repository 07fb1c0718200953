/*
 * Checks a camera's view and projection matrices and the calls made while it renders. The matrix
 * tests map hand-picked points and look at where they land. The render tests put Listener
 * components on surfaces; these write every call into one shared trace, may render a second camera
 * from inside the call, or throw. The render hook and inverted culling are static state, which the
 * fixture resets after each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <glm/gtc/matrix_access.hpp>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GL.h"
#include "engine/render/Renderer.h"
#include "engine/render/WillRenderObject.h"
#include "engine/testing/HeadlessWorld.h"

namespace engine {
namespace {

// Writes which camera is about to draw its node, and renders another camera from inside.
class Listener : public Component, public WillRenderObject {
 public:
  std::vector<std::string>* trace = nullptr;
  Camera* renderInside = nullptr;
  bool fail = false;

  void OnWillRenderObject(Camera& camera) override {
    // Written before the throw below, so a failing call still leaves its line in the trace.
    trace->push_back(node().name() + " for " + camera.node().name() +
                     (Camera::current() == &camera ? "" : " (not current)"));
    if (fail) throw std::runtime_error("broken");
    // Cleared before the inner render, because the inner camera sees this same node and would
    // otherwise start another render without end.
    if (Camera* inner = std::exchange(renderInside, nullptr)) {
      inner->Render();
      // Shows whether the outer camera is current again once the inner render has returned.
      trace->push_back(std::string("back in ") + (Camera::current() ? Camera::current()->node().name() : "none"));
    }
  }
};

// Divides by w to reach normalized device coordinates, where visible points lie between -1 and 1
// on each axis.
Vector3 ClipToNdc(const Matrix4x4& projection, const Matrix4x4& view, const Vector3& world) {
  const Vector4 clip = projection * view * Vector4(world, 1.0f);
  return Vector3(clip) / clip.w;
}

class CameraMatricesTest : public ::testing::Test {
 protected:
  ~CameraMatricesTest() override {
    // The hook may hold references to a test's locals; clearing it here also works when an
    // assertion ends the test early.
    Camera::onRender = nullptr;
    GL::SetInvertCulling(false);
  }

  Listener& Surface(const std::string& name, const Vector3& at) {
    Node& node = world.CreateNode(name);
    node.SetPosition(at);
    node.AddComponent<MeshRenderer>();
    auto& listener = node.AddComponent<Listener>();
    listener.trace = &trace;
    return listener;
  }

  testing::HeadlessWorld world;
  std::vector<std::string> trace;
};

TEST_F(CameraMatricesTest, MatricesFollowTheCameraUntilSetAndReturnWhenReset) {
  Camera& camera = world.CreateWith<Camera>("Eye");
  camera.node().SetPosition({1, 2, 3});
  camera.node().SetRotation(QuaternionEuler({0, 90, 0}));
  // The eye looks along +x, so the point at x = 6 is 5 ahead. If the scale counted, it would read
  // -1.25 instead of -5.
  camera.node().SetLocalScale(Vector3(4.0f));
  // Ahead along the node's forward lies down -z of the camera's own space, scale ignored.
  const Vector3 ahead(camera.worldToCameraMatrix() * Vector4(6, 2, 3, 1));
  EXPECT_NEAR(ahead.x, 0.0f, 1e-5f);
  EXPECT_NEAR(ahead.z, -5.0f, 1e-5f);
  const Vector3 onNear = ClipToNdc(camera.projectionMatrix(), camera.worldToCameraMatrix(),
                                   {1 + camera.nearClipPlane, 2, 3});
  EXPECT_NEAR(onNear.z, -1.0f, 1e-4f) << "the near plane lands on the near side of the clip cube";

  const Matrix4x4 fixed(2.0f);
  camera.SetWorldToCameraMatrix(fixed);
  camera.SetProjectionMatrix(fixed);
  // Neither this move nor the new field of view may show while the matrices are fixed, but both
  // must show after the resets.
  camera.node().SetPosition({9, 9, 9});
  camera.fieldOfView = 20.0f;
  EXPECT_EQ(camera.worldToCameraMatrix(), fixed);
  EXPECT_EQ(camera.projectionMatrix(), fixed);
  camera.ResetWorldToCameraMatrix();
  camera.ResetProjectionMatrix();
  EXPECT_EQ(camera.projectionMatrix(),
            glm::perspective(glm::radians(20.0f), camera.aspect, camera.nearClipPlane, camera.farClipPlane));
  EXPECT_NEAR((camera.worldToCameraMatrix() * Vector4(9, 9, 9, 1)).z, 0.0f, 1e-5f);
}

TEST_F(CameraMatricesTest, AnObliqueProjectionPutsItsNearPlaneOnTheClipPlane) {
  Camera& camera = world.CreateWith<Camera>("Eye");
  const Matrix4x4 view = camera.worldToCameraMatrix();
  // Planes (normal, distance) in camera space, each facing away from the camera.
  const struct {
    const char* name;
    // The kept side is where the plane equation is positive. World z = 5 is -5 in camera space, so
    // the first plane gives 5 - 2 = 3, while z = 1.5 gives -0.5 and is cut.
    Vector4 plane;
    Vector3 on, behind, beyond;  // in world space
  } cases[] = {
      {"parallel, 2 m ahead", {0, 0, -1, -2}, {0.3f, 0.1f, 2}, {0, 0, 1.5f}, {0, 0, 5}},
      {"tilted", Vector4(glm::normalize(Vector3(0, 1, -1)), -1.0f), Vector3(0, 0, std::sqrt(2.0f)),
       {0, 0, 1}, {0, 0, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Matrix4x4 oblique = camera.CalculateObliqueMatrix(c.plane);
    EXPECT_NEAR(ClipToNdc(oblique, view, c.on).z, -1.0f, 1e-3f);
    EXPECT_LT(ClipToNdc(oblique, view, c.behind).z, -1.0f) << "in front of the glass: clipped";
    const float beyond = ClipToNdc(oblique, view, c.beyond).z;
    EXPECT_GT(beyond, -1.0f);
    EXPECT_LE(beyond, 1.0f);
    // x and y are the perspective's: only the depth row changes.
    EXPECT_EQ(glm::row(oblique, 0), glm::row(camera.projectionMatrix(), 0));
    // This row yields w, so the perspective division stays the same.
    EXPECT_EQ(glm::row(oblique, 3), glm::row(camera.projectionMatrix(), 3));
  }
}

TEST_F(CameraMatricesTest, ACameraRenderedInsideAnotherTellsTheListenersItSeesAndRecordsItsRender) {
  Camera& main = world.CreateWith<Camera>("Main");
  Camera& inner = world.CreateWith<Camera>("Inner");
  inner.SetEnabled(false);  // rendered by hand only
  inner.node().SetPosition({0, 0, 20});
  // Turned round at z = 20, it looks back at the mirror and away from "Beyond".
  inner.node().SetRotation(QuaternionEuler({0, 180, 0}));
  inner.rect = {0.25f, 0.5f, 0.5f, 0.25f};
  Listener& mirror = Surface("Mirror", {0, 0, 10});
  mirror.renderInside = &inner;
  Surface("Beyond", {0, 0, 25});  // behind the inner camera
  Listener& off = Surface("Off", {0, 0, 5});
  off.SetEnabled(false);
  Surface("Masked", {0, 0, 6}).node().SetLayer(3);
  // Each bit stands for a layer; clearing bit 3 hides "Masked" from this camera, while the inner
  // one keeps its default mask.
  main.cullingMask = ~(1 << 3);
  std::vector<CameraRender> renders;
  Camera::onRender = [&](const CameraRender& r) { renders.push_back(r); };
  GL::SetInvertCulling(true);
  // The counter is not reset between tests, so only the difference counts.
  const int before = Camera::renders();

  world.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"Mirror for Main", "Mirror for Inner", "Masked for Inner", "back in Main",
                                      "Beyond for Main"}))
      << "the masked layer reaches only the camera that draws it";
  ASSERT_EQ(renders.size(), 2u);
  // The outer camera's record comes first, although the inner render ends before the outer one
  // does.
  EXPECT_EQ(renders[0].camera, &main);
  EXPECT_EQ(renders[1].camera, &inner);
  EXPECT_EQ(renders[1].rect, inner.rect);
  EXPECT_EQ(renders[1].worldToCameraMatrix, inner.worldToCameraMatrix());
  EXPECT_TRUE(renders[1].invertCulling);
  EXPECT_EQ(Camera::renders() - before, 2);
  EXPECT_EQ(Camera::current(), nullptr);
}

TEST_F(CameraMatricesTest, AThrowingListenerIsLoggedAndTheRenderGoesOn) {
  world.CreateWith<Camera>("Main");
  Surface("Broken", {0, 0, 10}).fail = true;
  Surface("Fine", {0, 0, 12});
  bool postRendered = false;
  Camera::onRender = nullptr;
  // Its post-render call shows that a render in which a listener threw still reaches its end.
  world.CreateWith<Camera>("Second").onPostRender.Add(Delegate<void()>([&] { postRendered = true; }));
  world.Step();
  EXPECT_EQ(world.log().Count(LogLevel::Error), 2) << "once per camera";
  EXPECT_TRUE(world.log().Contains("OnWillRenderObject"));
  // "Fine" follows "Broken" for both cameras, so one exception does not stop the listeners after
  // it.
  EXPECT_EQ(trace, (std::vector<std::string>{"Broken for Main", "Fine for Main", "Broken for Second",
                                             "Fine for Second"}));
  EXPECT_TRUE(postRendered);
}

}  // namespace
}  // namespace engine
