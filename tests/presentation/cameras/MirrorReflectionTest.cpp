/*
 * Checks planar mirrors from the matrix maths up to whole rendered frames, together with the
 * scissor that narrows a mirror camera to the part of the screen its mirror covers. The fixture
 * places mirrors in front of a player camera in a headless world; stepping the world makes visible
 * mirrors render through their own cameras. A static render callback records the matrices,
 * rectangle and global state while a reflection is drawn, since the mirror puts that state back
 * before the step returns. The maths tests call the static functions directly with planes, points
 * and rectangles worked out by hand.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_access.hpp>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/GL.h"
#include "engine/render/Material.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "engine/testing/HeadlessWorld.h"
#include "presentation/cameras/MirrorReflection.h"
#include "presentation/cameras/ViewportScissor.h"

namespace Roadmoor {
namespace {

using engine::Camera;
using engine::Rect;
using engine::Vector3;
using engine::Vector4;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-4f) << actual.x << ", " << actual.y << ", " << actual.z;
}

// Projects a point in camera space and divides by w, which gives -1 to 1 across the visible range.
// The point must not lie in the eye's own plane, where a perspective w is 0.
Vector3 Ndc(const engine::Matrix4x4& projection, const Vector3& viewPoint) {
  const Vector4 clip = projection * Vector4(viewPoint, 1.0f);
  return Vector3(clip) / clip.w;
}

// The player looks down +z at mirrors facing it; each mirror's camera is switched off (only
// the mirror renders it) and carries a scissor.
class MirrorTest : public ::testing::Test {
 protected:
  // These clip planes differ from the 0.5 and 50 of the mirror cameras, so a test can see them
  // being borrowed and given back.
  MirrorTest() {
    player = &world.CreateWith<Camera>("Player");
    player->nearClipPlane = 0.1f;
    player->farClipPlane = 500.0f;
  }
  // The callback is static and the tests' lambdas capture their locals by reference, so it must
  // not survive the test. The quality settings are global too and would leak a changed light count
  // into later tests.
  ~MirrorTest() override {
    Camera::onRender = nullptr;
    engine::QualitySettings::ResetToDefaults();
  }

  MirrorReflection& Mirror(const std::string& name, const Vector3& at, bool withMaterial = true) {
    engine::Node& cameraNode = world.CreateNode(name + " Camera");
    auto& camera = cameraNode.AddComponent<Camera>();
    camera.SetEnabled(false);
    camera.nearClipPlane = 0.5f;
    camera.farClipPlane = 50.0f;
    cameraNode.AddComponent<ViewportScissor>();
    engine::Node& surface = world.CreateNode(name);
    // Kept inactive while it is put together, so that the mirror starts up with its cameras and
    // material already in place. The rotation of -90 degrees about x turns the up axis from +y to
    // -z, back towards the player.
    surface.SetActive(false);
    surface.SetPosition(at);
    // Its up axis faces the player.
    surface.SetRotation(engine::QuaternionEuler({-90.0f, 0.0f, 0.0f}));
    auto& renderer = surface.AddComponent<engine::MeshRenderer>();
    if (withMaterial) renderer.sharedMaterials.push_back(std::make_shared<engine::Material>());
    auto& mirror = surface.AddComponent<MirrorReflection>();
    mirror.MirrorCamera = &camera;
    mirror.PlayerCamera = player;
    surface.SetActive(true);
    return mirror;
  }

  engine::testing::HeadlessWorld world;
  Camera* player = nullptr;
};

// A point p goes to p - 2(n·p + d)n for the plane (n, d). For the wall (0, 0, 1, -5) and the
// origin, n·p + d is -5, so the point moves 10 along z to (0, 0, 10). Which way the normal faces
// makes no difference.
TEST(MirrorMath, TheReflectionMatrixMirrorsPointsInThePlane) {
  const struct {
    const char* name;
    Vector4 plane;
    Vector3 point, reflected;
  } cases[] = {
      {"the ground", {0, 1, 0, 0}, {1, 2, 3}, {1, -2, 3}},
      {"a wall 5 m ahead", {0, 0, 1, -5}, {0, 0, 0}, {0, 0, 10}},
      {"a wall 5 m ahead, facing back", {0, 0, -1, 5}, {1, 1, 7}, {1, 1, 3}},
      {"a diagonal through the origin", Vector4(glm::normalize(Vector3(1, 1, 0)), 0), {1, 0, 0}, {0, -1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::Matrix4x4 r = MirrorReflection::CalculateReflectionMatrix(c.plane);
    ExpectNear(Vector3(r * Vector4(c.point, 1.0f)), c.reflected);
    // Mirroring twice must bring every point back, so the matrix is its own inverse.
    const engine::Matrix4x4 twice = r * r;
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) EXPECT_NEAR(twice[i][j], i == j ? 1.0f : 0.0f, 1e-5f);
    // glm indexes by column, so r[3] would be the translation; row() fetches the bottom row, which
    // must stay (0, 0, 0, 1) for w to remain 1.
    EXPECT_EQ(glm::row(r, 3), Vector4(0, 0, 0, 1));
  }
}

TEST_F(MirrorTest, TheCameraSpacePlaneFacesTheGivenSideThroughTheOffsetPoint) {
  MirrorReflection& mirror = Mirror("Mirror", {0, 0, 5});
  // From z = 1 the wall at z = 5 is the point (0, 0, -4) in camera space, and its normal becomes
  // (0, 0, 1). The last component is minus their dot product, so 4. An offset of 1 moves the point
  // along the normal to 3 ahead, giving 3, and side -1 flips all the signs.
  player->node().SetPosition({0, 0, 1});
  // The camera's own space looks down -z: the wall 4 m ahead, normal towards the camera.
  const struct {
    const char* name;
    float offset, side;
    Vector4 plane;
  } cases[] = {
      {"no offset", 0.0f, 1.0f, {0, 0, 1, 4}},
      {"the other side", 0.0f, -1.0f, {0, 0, -1, -4}},
      {"offset towards the camera", 1.0f, 1.0f, {0, 0, 1, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    mirror.ClipPlaneOffset = c.offset;
    const Vector4 plane = mirror.CameraSpacePlane(*player, {0, 0, 5}, {0, 0, -1}, c.side);
    EXPECT_NEAR(glm::distance(plane, c.plane), 0.0f, 1e-5f);
  }
}

TEST_F(MirrorTest, MirrorsTakeTurnsByIdButEachRendersOnTheFirstFrameItIsSeen) {
  MirrorReflection& a = Mirror("A", {-1, 0, 5});
  MirrorReflection& b = Mirror("B", {1, 0, 5});
  EXPECT_EQ(b.id, a.id + 1) << "from one counter, in creation order";
  world.Step();
  EXPECT_EQ(a.reflections(), 1) << "the first frame seen renders whatever its parity";
  EXPECT_EQ(b.reflections(), 1);
  // Four frames give each mirror two turns, so both the rendering and the skipping are seen for
  // either parity.
  for (int step = 0; step < 4; ++step) {
    const int beforeA = a.reflections(), beforeB = b.reflections();
    world.Step();
    // A mirror renders when frame plus id is odd: on frame 10, id 3 gives 13 and renders while id
    // 4 gives 14 and waits, and frame 11 swaps them. Consecutive ids therefore never share a frame
    // after the first.
    const bool aTurn = (engine::Time::frameCount() + a.id) % 2 != 0;
    EXPECT_EQ(a.reflections() - beforeA, aTurn ? 1 : 0) << "frame " << engine::Time::frameCount();
    EXPECT_EQ(b.reflections() - beforeB, aTurn ? 0 : 1) << "frame " << engine::Time::frameCount();
  }
}

TEST_F(MirrorTest, AReflectionRendersTheReflectedViewAndPutsBackWhatItChanged) {
  MirrorReflection& mirror = Mirror("Mirror", {0, 0, 5});
  Camera& reflection = *mirror.MirrorCamera;
  reflection.node().GetComponent<ViewportScissor>()->SetEnabled(false);  // the oblique projection as made
  player->node().SetPosition({0, 1, 0});
  // The roll gives the mirror camera a rotation to take over, which the last check reads back.
  player->node().SetRotation(engine::QuaternionEuler({0, 0, 10}));
  engine::QualitySettings::SetPixelLightCount(3);
  std::vector<engine::CameraRender> renders;
  std::vector<float> playerPlanes;
  // Neither 0 nor 3, so a callback that never ran cannot pass for lights switched off or left
  // alone.
  int pixelLights = -1;
  bool inside = false;
  // Reads the player's planes, the light count and the flag during the render, because all of them
  // are back to normal by the time Step returns.
  Camera::onRender = [&](const engine::CameraRender& r) {
    if (r.camera != &reflection) return;
    renders.push_back(r);
    playerPlanes = {player->nearClipPlane, player->farClipPlane};
    pixelLights = engine::QualitySettings::pixelLightCount();
    inside = MirrorReflection::s_InsideRendering;
  };
  // A throwing listener of the mirror camera is logged by the camera; the mirror still tidies up.
  reflection.onPreRender.Add(engine::Delegate<void()>([] { throw std::runtime_error("broken"); }));

  world.Step();
  ASSERT_EQ(renders.size(), 1u);
  EXPECT_TRUE(renders[0].invertCulling);
  EXPECT_EQ(pixelLights, 0);
  EXPECT_TRUE(inside);
  EXPECT_EQ(playerPlanes, (std::vector<float>{0.5f, 50.0f})) << "the player camera takes the mirror camera's";
  // The world as seen from the player's eye reflected in the glass: the player's view of a
  // point is the mirror camera's view of the point's reflection.
  const engine::Matrix4x4 r = MirrorReflection::CalculateReflectionMatrix({0, 0, -1, 5});
  // Off every axis, so a wrong sign on any of them would show. The reflection takes it to (0.3,
  // 0.7, 8), as far behind the glass at z = 5 as it was in front.
  const Vector3 p{0.3f, 0.7f, 2.0f};
  ExpectNear(Vector3(renders[0].worldToCameraMatrix * Vector4(p, 1.0f)),
             Vector3(player->worldToCameraMatrix() * r * Vector4(p, 1.0f)));
  // Nothing behind the glass is drawn: the near plane lies on it.
  const auto depth = [&](float z) {
    // Sends a world point at the given z through both recorded matrices; -1 is the near plane in
    // normalised depth, and smaller values are clipped.
    return Ndc(renders[0].projectionMatrix, Vector3(renders[0].worldToCameraMatrix * Vector4(0.2f, 1.0f, z, 1.0f))).z;
  };
  EXPECT_NEAR(depth(5.0f), -1.0f, 1e-3f);
  EXPECT_LT(depth(6.0f), -1.0f) << "behind the glass";
  EXPECT_GT(depth(4.0f), -1.0f) << "the player's side, which the mirror shows";

  EXPECT_FALSE(engine::GL::invertCulling());
  EXPECT_EQ(engine::QualitySettings::pixelLightCount(), 3);
  EXPECT_FALSE(MirrorReflection::s_InsideRendering);
  EXPECT_EQ(player->nearClipPlane, 0.1f);
  EXPECT_EQ(player->farClipPlane, 500.0f);
  // Unlike the settings above, the mirror camera's node is not put back: it ends up where the
  // player stands, with the same roll.
  ExpectNear(reflection.node().position(), player->node().position());
  ExpectNear(engine::EulerAngles(reflection.node().rotation()), {0, 0, 10});
}

TEST_F(MirrorTest, AReflectionNeverNests) {
  MirrorReflection& outer = Mirror("Outer", {0, 0, 5});
  // Behind every camera: the inner one is seen only through the outer one.
  MirrorReflection& inner = Mirror("Inner", {0, 0, -40});
  // Calls the inner mirror by hand in the middle of the outer one's render. It has never been
  // seen, so its first frame would render whatever its id; the count of 0 comes from the guard
  // against nesting.
  outer.MirrorCamera->onPreRender.Add(
      engine::Delegate<void()>([&] { inner.OnWillRenderObject(*outer.MirrorCamera); }));
  world.Step();
  EXPECT_EQ(outer.reflections(), 1);
  EXPECT_EQ(inner.reflections(), 0);
}

TEST_F(MirrorTest, AMirrorWithoutItsPartsOrWithBadNumbersDoesNothing) {
  MirrorReflection& noMaterial = Mirror("NoMaterial", {0, 0, 5}, false);
  MirrorReflection& noCamera = Mirror("NoCamera", {0, 0, 6});
  // Taken away only after the mirror started, so the missing camera has to be noticed at render
  // time.
  noCamera.MirrorCamera = nullptr;
  MirrorReflection& hidden = Mirror("Hidden", {0, 0, 7});
  hidden.myRenderer->SetEnabled(false);
  world.log().Clear();
  engine::Node& bad = world.CreateNode("BadMirror");
  // Kept inactive until the size is set, so that the check made on activation sees the NaN. It
  // logs one error and disables the component.
  bad.SetActive(false);
  auto& badMirror = bad.AddComponent<MirrorReflection>();
  badMirror.Size.x = std::numeric_limits<float>::quiet_NaN();
  bad.SetActive(true);
  EXPECT_FALSE(badMirror.enabled());
  ASSERT_EQ(world.log().Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(world.log().Contains("Size of the mirror BadMirror"));
  // Two steps cover both parities, so no mirror is idle merely because it was not its turn.
  world.Step(2);
  EXPECT_EQ(noMaterial.reflections() + noCamera.reflections() + hidden.reflections(), 0);
}

TEST(ViewportScissorRect, TheRectangleIsCutToTheScreenAndTheViewSqueezedOntoIt) {
  engine::testing::HeadlessWorld world;
  Camera& camera = world.CreateWith<Camera>("Eye");
  // Taken before any scissor is set. The cases reuse one camera, and comparing each with this
  // matrix shows that squeezes do not pile up from case to case.
  const engine::Matrix4x4 whole = camera.projectionMatrix();
  const struct {
    const char* name;
    Rect asked, cut;
  } cases[] = {
      {"inside", {0.5f, 0.25f, 0.25f, 0.5f}, {0.5f, 0.25f, 0.25f, 0.5f}},
      {"negative x", {-0.25f, 0.0f, 0.5f, 0.5f}, {0.0f, 0.0f, 0.25f, 0.5f}},
      {"negative y", {0.0f, -0.5f, 1.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 0.5f}},
      {"wider than the screen from 0", {0.0f, 0.0f, 1.5f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f}},
      {"past the right edge", {0.75f, 0.5f, 0.5f, 0.75f}, {0.75f, 0.5f, 0.25f, 0.5f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cut keeps the edges that lie on screen: x = -0.25 with width 0.5 ends at 0.25, so it
    // becomes x = 0 with width 0.25.
    ViewportScissor::SetScissorRect(camera, c.asked);
    EXPECT_EQ(camera.rect, c.cut);
    // What the whole view showed at the rectangle's corners now fills the camera's rectangle.
    const engine::Matrix4x4 inverse = glm::inverse(whole);
    // The bottom left and top right corners are enough, since two points fix the scale and offset
    // of both axes.
    for (const float u : {0.0f, 1.0f}) {
      // Turns 0..1 screen positions into -1..1: for the "inside" case x runs from 0 to 0.5 and y
      // from -0.5 to 0.5, and the squeezed projection must stretch both to the full -1..1.
      const Vector4 corner(2.0f * (c.cut.x + u * c.cut.width) - 1.0f, 2.0f * (c.cut.y + u * c.cut.height) - 1.0f,
                           0.5f, 1.0f);
      const Vector4 view = inverse * corner;
      const Vector3 squeezed = Ndc(camera.projectionMatrix(), Vector3(view) / view.w);
      EXPECT_NEAR(squeezed.x, 2.0f * u - 1.0f, 1e-4f);
      EXPECT_NEAR(squeezed.y, 2.0f * u - 1.0f, 1e-4f);
    }
  }
  const engine::Matrix4x4 before = camera.projectionMatrix();
  // The first ends at x = -0.5, left of the screen, the second begins at its right edge and the
  // third has no height. The camera keeps the rectangle of the last case above.
  for (const Rect none : {Rect{-1.0f, 0.0f, 0.5f, 1.0f}, Rect{1.0f, 0.0f, 0.5f, 1.0f}, Rect{0.2f, 0.2f, 0.5f, 0.0f}}) {
    ViewportScissor::SetScissorRect(camera, none);
    EXPECT_EQ(camera.projectionMatrix(), before) << "a rectangle of no area changes nothing";
    EXPECT_EQ(camera.rect, (Rect{0.75f, 0.5f, 0.25f, 0.5f}));
  }
}

TEST_F(MirrorTest, TheScissorFollowsTheMirrorOnScreenAndKeepsItsRectangleWhenTheMirrorLeaves) {
  MirrorReflection& mirror = Mirror("Mirror", {0, 0, 5});
  ViewportScissor& scissor = *mirror.scissor;
  ASSERT_EQ(mirror.scissor.Get(), mirror.MirrorCamera->node().GetComponent<ViewportScissor>());
  std::vector<engine::CameraRender> renders;
  Camera::onRender = [&](const engine::CameraRender& r) {
    if (r.camera == mirror.MirrorCamera.Get()) renders.push_back(r);
  };
  world.Step();
  // Copied by value, so it still holds the old rectangle when the mirror has moved away.
  const Rect onScreen = scissor.scissorRect;
  EXPECT_NEAR(onScreen.x + onScreen.width * 0.5f, 0.5f, 1e-4f) << "centred, where the mirror is";
  EXPECT_LT(onScreen.width, 0.5f);
  ASSERT_EQ(renders.size(), 1u);
  EXPECT_EQ(renders[0].rect, onScreen) << "applied as the mirror camera renders";

  mirror.node().SetPosition({100, 0, 5});  // every corner off the right edge
  // Called by hand instead of stepping, with the corners first, because the scissor has to be
  // judged by the mirror's new position.
  mirror.CalculateCorners();
  mirror.SetScissor(scissor);
  EXPECT_EQ(scissor.scissorRect, onScreen);
}

}  // namespace
}  // namespace Roadmoor
