/*
 * Tests a setup step that lets the car stay still at a fixed world pose while a proxy node is
 * driven in its place. On waking, the component builds the proxy from a template, points the model
 * controller and the copy components at their nodes, and places the body. From then on the player
 * camera decides: while it is active the body keeps the world pose, and when it is not the body
 * copies the proxy. The tests read the scene right after setup, then switch the camera to see both
 * states.
 */
#include <gtest/gtest.h>

#include "engine/data/NodeTemplate.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "presentation/PresentationTypes.h"
#include "ride/tools/CarInWorldCenter_Setup.h"
#include "vr/OXR.h"
#include "vr/OXR_Rig.h"
#include "tests/ride/scenery/SceneryTestSupport.h"

namespace Roadmoor::testing {
namespace {

using engine::Vector3;

constexpr const char* PROXY = R"({"nodes": [
  {"id": 1, "name": "Proxy"},
  {"id": 2, "name": "RigCopy", "parent": 1, "components": [{"type": "Roadmoor.CopyTransform"}]},
  {"id": 3, "name": "CameraCopy", "parent": 1, "components": [{"type": "Roadmoor.CopyTransform"}]},
  {"id": 4, "name": "Environment", "parent": 1, "components": [{"type": "engine.Camera"}, {"type": "Roadmoor.CameraCopy"}]}
]})";

// The player's rig and camera, the car's body and model controller, the crows' target, a
// parent for the proxy and one object to get rid of.
class WorldCenterTest : public ::testing::Test {
 protected:
  WorldCenterTest() {
    // The template names its components by type string, so the types have to be registered before
    // it is built.
    engine::RegisterRenderTypes();
    RegisterPresentationTypes();
    // A child that is there already, so that finding the proxy at index 0 shows it was put in
    // front.
    w.CreateNode("Other", &proxyParent);
    playerCamera.SetPosition(Vector3(3, 1, 2));
    playerCamera.AddComponent<engine::Camera>();
    body.SetPosition(Vector3(100, 0, 50));
    body.SetRotation(engine::QuaternionEuler(Vector3(0, 45, 0)));
    controller._carModel = &body;
    crows.SetLocalPosition(Vector3(0, 20, 0));
  }

  CarInWorldCenter_Setup& Setup(bool withTemplate) {
    engine::Node& node = w.CreateNode("WorldCenter");
    return AddBeforeWaking<CarInWorldCenter_Setup>(node, [&](CarInWorldCenter_Setup& s) {
      if (withTemplate) s.proxyTemplate = std::make_shared<engine::NodeTemplate>(engine::Json::parse(PROXY));
      s.proxyParent.hierarchyPath = "/ProxyParent";
      s.carRigRef.hierarchyPath = "/Rig";
      s.playerCameraRef.hierarchyPath = "/Rig/PlayerCamera";
      s.carModelRef.hierarchyPath = "/Body";
      // This path and the two after it lead into the proxy, so they resolve only after it has been
      // built under ProxyParent.
      s.camRigCopyRef.hierarchyPath = "/ProxyParent/Proxy/RigCopy";
      s.playerCameraCopyRef.hierarchyPath = "/ProxyParent/Proxy/CameraCopy";
      s.environmentCameraRef.hierarchyPath = "/ProxyParent/Proxy/Environment";
      s.crowSystemTarget = &crows;
      s.destroyObjects.resize(2);
      s.destroyObjects[0].hierarchyPath = "/Junk";
      // Nothing in the scene has this name, which yields the one entry the first test counts as
      // missing.
      s.destroyObjects[1].hierarchyPath = "/Gone";
    });
  }

  engine::testing::HeadlessWorld w;
  engine::Node& proxyParent = w.CreateNode("ProxyParent");
  engine::Node& rig = w.CreateWith<PlayerCameraController>("Rig").node();
  engine::Node& playerCamera = w.CreateNode("PlayerCamera", &rig);
  RegisteredCamera& registered = playerCamera.AddComponent<RegisteredCamera>();
  engine::Node& body = w.CreateNode("Body");
  Car::CarModelController& controller = w.CreateWith<Car::CarModelController>("Car");
  engine::Node& crows = w.CreateNode("CrowTarget");
  // A Ref reads as empty once its node is destroyed, where a plain reference would dangle.
  engine::Ref<engine::Node> junk{&w.CreateNode("Junk")};
};

TEST_F(WorldCenterTest, TheBodyStaysAtTheWorldPoseWhileThePlayerCameraIsActive) {
  Setup(true);
  EXPECT_TRUE(w.log().Contains("Setting up Car in World Center..."));
  engine::Node* proxy = proxyParent.GetChild(0);
  ASSERT_NE(proxy, nullptr);
  EXPECT_EQ(proxy->name(), "Proxy") << "first child, named as its template";
  EXPECT_EQ(controller._carModel.Get(), proxy) << "the controller drives the proxy";
  EXPECT_EQ(body.position(), Vector3(0));
  EXPECT_EQ(body.rotation(), engine::QuaternionIdentity());

  EXPECT_EQ(proxy->Find("RigCopy")->GetComponent<CopyTransform>()->target.Get(), &rig);
  EXPECT_EQ(proxy->Find("CameraCopy")->GetComponent<CopyTransform>()->target.Get(), &playerCamera);
  engine::Node& environment = *proxy->Find("Environment");
  EXPECT_EQ(environment.GetComponent<CameraCopy>()->reference.Get(), playerCamera.GetComponent<engine::Camera>());
  EXPECT_EQ(crows.parent(), proxy);
  EXPECT_EQ(crows.localPosition(), Vector3(0, 20, 0));
  EXPECT_FALSE(junk);
  EXPECT_EQ(w.log().Matching("[SETUP]").size(), 1u) << "only the missing entry of destroyObjects";

  auto* copier = body.GetComponent<CopyTransform>();
  ASSERT_NE(copier, nullptr);
  EXPECT_FALSE(copier->enabled());
  proxy->SetPosition(Vector3(7, 0, 9));
  proxy->SetRotation(engine::QuaternionEuler(Vector3(0, 90, 0)));
  w.Step();
  EXPECT_EQ(body.position(), Vector3(0)) << "the player camera is active";

  registered.Deactivate();
  EXPECT_FALSE(environment.activeSelf()) << "the environment camera goes with the player camera";
  w.Step();
  EXPECT_EQ(body.position(), Vector3(7, 0, 9)) << "other cameras see the car on the road";
  EXPECT_NEAR(body.eulerAngles().y, 90.0f, 1e-3f);

  registered.Activate();
  EXPECT_TRUE(environment.activeSelf());
  EXPECT_FALSE(copier->enabled());
  // No step in between: activation itself puts the body back, although the proxy is still at (7,
  // 0, 9).
  EXPECT_EQ(body.position(), Vector3(0));
  EXPECT_EQ(body.rotation(), engine::QuaternionIdentity());
}

TEST_F(WorldCenterTest, WithoutATemplateTheCarDrivesItsOwnBody) {
  Setup(false);
  EXPECT_TRUE(w.log().Contains("[SETUP] There is no proxy template!"));
  EXPECT_EQ(proxyParent.childCount(), 1u);
  EXPECT_EQ(controller._carModel.Get(), &body);
  EXPECT_EQ(body.GetComponent<CopyTransform>(), nullptr) << "no copier without a source";
  EXPECT_EQ(crows.parent(), nullptr);
  EXPECT_EQ(body.position(), Vector3(0)) << "the other steps still run";
  EXPECT_FALSE(junk);
  // Setup may log errors for paths into the absent proxy, so the later check compares against this
  // count rather than zero.
  const int errorsAfterSetup = w.log().Count(engine::LogLevel::Error);
  registered.Deactivate();
  registered.Activate();
  w.Step();
  EXPECT_EQ(w.log().Count(engine::LogLevel::Error), errorsAfterSetup) << "switching cameras adds no error";
}

// The body keeps where it stands from the player camera, seen from the rig's camera root,
// and faces back along the root's heading.
TEST_F(WorldCenterTest, InVrTheWorldPoseComesFromTheRigsCameraRoot) {
  VR::OXR::enabled = true;
  engine::Node& root = w.CreateNode("CameraRoot");
  root.SetPosition(Vector3(0, 1.5f, 0));
  root.SetRotation(engine::QuaternionEuler(Vector3(0, 90, 0)));
  auto& vrRig = w.CreateWith<VR::OXR_Rig>("VRRig");
  vrRig.cameraRoot = &root;
  VR::OXR_Rig::staticRig = &vrRig;
  Setup(true);
  // Both statics outlive the test, so they are reset before the checks. The pose taken at setup
  // must survive that: the camera switch below returns the body to it with VR off.
  VR::OXR::enabled = false;
  VR::OXR_Rig::staticRig = nullptr;
  // Body minus player camera is (100, 0, 50) - (3, 1, 2) = (97, -1, 48); added to the root at (0,
  // 1.5, 0) it gives (97, 0.5, 48). The root's yaw of 90 does not turn that offset.
  EXPECT_NEAR(glm::distance(body.position(), Vector3(97, 0.5f, 48)), 0.0f, 1e-3f);
  // Root yaw 90 plus a half turn is 270; the body's own 45 does not enter.
  EXPECT_NEAR(std::fabs(glm::dot(body.rotation(), engine::QuaternionEuler(Vector3(0, 270, 0)))), 1.0f, 1e-5f);
  registered.Deactivate();
  registered.Activate();
  EXPECT_NEAR(glm::distance(body.position(), Vector3(97, 0.5f, 48)), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace Roadmoor::testing
