/*
 * Checks which scene object hears the mouse. Boxes with a collider and a recorder stand in front
 * of a camera, a test places the mouse and steps the world, and the recorders write enter, exit
 * and down into one shared list. Its order therefore shows the order of events across objects. The
 * last test covers how the camera for this is chosen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/MouseEvents.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/testing/HeadlessWorld.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes "<node> enter", "<node> exit" and "<node> down" into a shared list.
struct MouseRecorder : Component, MouseHandler {
  std::vector<std::string>* heard = nullptr;
  void OnMouseEnter() override { heard->push_back(node().name() + " enter"); }
  void OnMouseExit() override { heard->push_back(node().name() + " exit"); }
  void OnMouseDown() override { heard->push_back(node().name() + " down"); }
};

// The camera at the origin looking along +z; "Near" in the middle of the view with "Far"
// behind it, "Side" to the right.
class MouseEventsTest : public ::testing::Test {
 protected:
  MouseEventsTest() {
    Box("Near", {0, 0, 10});
    Box("Far", {0, 0, 20});
    Box("Side", {3, 0, 10});
  }
  void Box(const std::string& name, Vector3 position) {
    Node& node = w.CreateNode(name);
    node.SetPosition(position);
    node.AddComponent<BoxCollider>();
    // The recorder starts with a null list and writes through it unchecked, so it is set before
    // the first step.
    node.AddComponent<MouseRecorder>().heard = &heard;
  }
  void MouseAt(const Vector3& world) {
    // Projecting the world point through the camera gives the right pixel whatever the screen
    // size. The depth in z is dropped.
    const Vector3 screen = camera.WorldToScreenPoint(world);
    InputScript::SetMousePosition({screen.x, screen.y});
    w.Step();
  }

  testing::HeadlessWorld w;
  Camera& camera = w.CreateWith<Camera>("Camera");
  std::vector<std::string> heard;
};

TEST_F(MouseEventsTest, TheFirstColliderUnderTheMouseHearsEnterDownAndExit) {
  MouseAt({0, 0, 10});
  EXPECT_THAT(heard, ElementsAre("Near enter")) << "the nearer of the two in line";
  w.Step();
  EXPECT_THAT(heard, ElementsAre("Near enter")) << "enter once while it stays";
  InputScript::Press(KeyCode::Mouse0);
  w.Step();
  EXPECT_THAT(heard, ElementsAre("Near enter", "Near down"));

  heard.clear();
  MouseAt({3, 0, 10});
  // The old object hears its exit before the new one hears enter, both within one frame.
  EXPECT_THAT(heard, ElementsAre("Near exit", "Side enter"));
  heard.clear();
  MouseAt({-3, 0, 10});
  EXPECT_THAT(heard, ElementsAre("Side exit"));
  heard.clear();
  InputScript::Press(KeyCode::Mouse0);
  w.Step(2);
  EXPECT_THAT(heard, IsEmpty()) << "a click on nothing";
}

TEST_F(MouseEventsTest, TheMainCameraIsTheScreenCameraOfTheHighestDepth) {
  auto& lower = w.CreateWith<Camera>("Lower");
  lower.depth = -1.0f;
  auto& offScreen = w.CreateWith<Camera>("OffScreen");
  offScreen.depth = 5.0f;
  // Rendering into a texture rules this camera out in spite of its depth of 5, and "Lower" loses
  // at -1, so the fixture's camera remains.
  offScreen.targetTexture = std::make_shared<RenderTexture>(16, 16, 0);
  EXPECT_EQ(MouseEvents::MainCamera(), &camera);

  // A camera looking the other way on top: nothing is under the mouse any more.
  auto& back = w.CreateWith<Camera>("Back");
  back.depth = 1.0f;
  // Half a turn about y makes it look along -z. The centre of the screen, where the fixture's
  // camera would find "Near", now has no box behind it.
  back.node().SetRotation(QuaternionEuler({0, 180, 0}));
  EXPECT_EQ(MouseEvents::MainCamera(), &back);
  InputScript::SetMousePosition({Screen::width() / 2.0f, Screen::height() / 2.0f});
  w.Step();
  EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
}  // namespace engine
