/*
 * Runs the eye contact, blinking and jaw components against one shared head mesh and checks the
 * blend shape weights and bone angles they leave behind. The fixture's Add wires a component to
 * the mesh while its node is inactive, then activates it. Frames advance only through w.Step, a
 * quarter second each, so every timer in the tests moves in steps of 0.25. Tests read results back
 * from the mesh, the bones or the component's own public fields.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/testing/HeadlessWorld.h"
#include "framework/updates/Hubs.h"
#include "presentation/face/BlendShapesToBones.h"
#include "presentation/face/EyeBlinking.h"
#include "presentation/face/EyeContact.h"
#include "presentation/face/EyeContactTarget.h"

namespace Roadmoor::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The driver's head: the face mesh (60 shapes) and the left eye at the origin looking
// along +z, with the general hub running.
class FaceTest : public ::testing::Test {
 protected:
  FaceTest() {
    w.CreateWith<UpdateManager>("Updates");
    mesh.SetBlendShapeCount(60);
  }
  // The node is inactive while setup runs, so the component's enabling code first sees the mesh
  // and the fields the test filled in.
  template <class T>
  T& Add(const std::function<void(T&)>& setup) {
    engine::Node& node = w.CreateNode("Face part");
    node.SetActive(false);
    T& component = node.AddComponent<T>();
    component.skinnedMeshRendererBlendShapes = &mesh;
    setup(component);
    node.SetActive(true);
    return component;
  }
  int ErrorCount() {
    int n = 0;
    for (const auto& e : w.log().entries) n += e.level == engine::LogLevel::Error;
    return n;
  }

  // Declared before the mesh and the nodes because their initialisers use it. A quarter is exact
  // in binary, so summed frame times can be compared without a tolerance.
  engine::testing::HeadlessWorld w{{.headlessStep = 0.25}};
  engine::SkinnedMeshRenderer& mesh = w.CreateWith<engine::SkinnedMeshRenderer>("Head");
  engine::Node& eye = w.CreateNode("EyeLeft");
  engine::Node& target = w.CreateNode("Player");
};

TEST_F(FaceTest, ATargetStraightAheadZeroesLeftAndDownAndLeavesRightAndUp) {
  target.SetPosition({0, 0, 2});
  // 33 marks a shape as untouched: after the step, 51 and 54 read 0 while 52 and 53 still hold 33.
  for (int shape : {51, 52, 53, 54}) mesh.SetBlendShapeWeight(shape, 33.0f);
  auto& contact = Add<EyeContact>([&](EyeContact& c) {
    c.eyeLeft = &eye;
    c.targetLookAt = &target;
  });
  contact.StartEyeContact();
  w.Step();
  EXPECT_FLOAT_EQ(contact.blendWeightFactorX100, 120.0f);
  EXPECT_THAT((std::vector<float>{mesh.GetBlendShapeWeight(51), mesh.GetBlendShapeWeight(52),
                                  mesh.GetBlendShapeWeight(53), mesh.GetBlendShapeWeight(54)}),
              ElementsAre(0.0f, 33.0f, 33.0f, 0.0f));
  target.SetPosition({-1, 1, 1});  // up and to the eye's left
  w.Step();
  // The direction (-1, 1, 1) has length sqrt(3), so its left and up parts are each 1 / sqrt(3),
  // and times 120 that is about 69.3.
  EXPECT_NEAR(mesh.GetBlendShapeWeight(51), 120.0f / std::sqrt(3.0f), 1e-3f);
  EXPECT_NEAR(mesh.GetBlendShapeWeight(53), 120.0f / std::sqrt(3.0f), 1e-3f);
}

TEST_F(FaceTest, ContactLastsAtMostItsMaximumAndPausesAtLeastItsMinimum) {
  target.SetPosition({0.1f, 0, 2});  // within both ellipses
  auto& contact = Add<EyeContact>([&](EyeContact& c) {
    c.eyeLeft = &eye;
    c.targetLookAt = &target;
  });
  std::vector<int> in;
  for (int frame = 0; frame < 24; ++frame) {
    w.Step();
    in.push_back(contact.eyeContact ? 1 : 0);
  }
  // A pause past 1 s (five frames), a contact past 3 s (thirteen more), a pause counted from
  // the frame after the one that ended the contact.
  std::vector<int> expected(24, 0);
  // Both limits must be exceeded, not just met: the fifth frame brings the pause to 1.25 s, and
  // thirteen more bring the contact to 3.25 s.
  for (int f = 4; f < 17; ++f) expected[static_cast<std::size_t>(f)] = 1;
  for (int f = 22; f < 24; ++f) expected[static_cast<std::size_t>(f)] = 1;
  EXPECT_THAT(in, ElementsAreArray(expected));

  target.SetPosition({2, 0, 0.1f});  // far to the side: out of the stop ellipse
  contact.StartEyeContact();
  w.Step(2);
  EXPECT_TRUE(contact.eyeContact);  // not before the shortest contact
  w.Step();
  EXPECT_FALSE(contact.eyeContact);
}

TEST_F(FaceTest, DisablingATargetClearsWhateverTargetTheEyesHaveAndInactiveTargetsAreIgnored) {
  auto& contact = Add<EyeContact>([&](EyeContact& c) { c.eyeLeft = &eye; });
  engine::Node& seat = w.CreateNode("Seat");
  auto& player = target.AddComponent<EyeContactTarget>();
  // The node is already active, so adding the component enabled it without an eyeContact.
  // Switching it off and on again runs the enabling code with the reference in place.
  player.SetEnabled(false);
  player.eyeContact = &contact;
  player.SetEnabled(true);
  EXPECT_EQ(contact.targetLookAt.Get(), &target);
  contact.AddTargetLookAt(&seat);
  player.SetEnabled(false);
  EXPECT_EQ(contact.targetLookAt.Get(), nullptr);

  contact.AddTargetLookAt(&seat);
  seat.SetActive(false);
  contact.StartEyeContact();
  // Twenty frames are 5 s, longer than the pause and the longest contact together, yet the timer
  // has not moved.
  w.Step(20);
  EXPECT_EQ(contact.timerEyeContact, 0.0f);  // nothing runs without an active target
}

TEST_F(FaceTest, ABlinkClosesAndOpensOverItsDurationAndResumesAfterADisable) {
  mesh.SetBlendShapeWeight(8, 7.0f);
  mesh.SetBlendShapeWeight(9, 7.0f);
  auto& blink = Add<EyeBlinking>([](EyeBlinking& b) {
    b.blinkingDuration = 1.0f;
    // Equal ends leave a single possible pause length, so the random choice cannot change the
    // result.
    b.blinkingPauseMin = b.blinkingPauseMax = 2.0f;
  });
  std::vector<float> lids;
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      w.Step();
      lids.push_back(mesh.GetBlendShapeWeight(8));
      EXPECT_EQ(mesh.GetBlendShapeWeight(9), lids.back());
    }
  };
  frames(3);
  blink.SetEnabled(false);
  w.Step(5);
  blink.SetEnabled(true);
  frames(9);
  // Closing takes the whole second, 25 per frame, and so does opening. The five disabled frames
  // leave no trace: the lids go on from 50 to 75.
  EXPECT_THAT(lids, ElementsAre(7, 25, 50, /*disabled*/ 75, 100, 100, 75, 50, 25, 0, 0, 0));
  EXPECT_EQ(blink.blinkingStatus, EyeBlinking::BlinkingStatus::None);
  EXPECT_EQ(blink.timerPause, 2.0f - 0.25f);
}

TEST_F(FaceTest, ABadDurationOrShapeIndexSetsNoWeight) {
  mesh.SetBlendShapeWeight(8, 7.0f);
  Add<EyeBlinking>([](EyeBlinking& b) { b.blinkingDuration = 0.0f; });
  // The mesh has 60 shapes numbered from 0, so 60 is the first index out of range.
  Add<EyeBlinking>([](EyeBlinking& b) { b.blendShapeEyeBlinkRightIdx = 60; });
  Add<BlendShapesToBones>([&](BlendShapesToBones& j) {
    j.transformJaw = &eye;
    j.blendShapeJawIdx = -1;
  });
  w.Step(12);
  EXPECT_EQ(mesh.GetBlendShapeWeight(8), 7.0f);
  EXPECT_EQ(ErrorCount(), 2);  // one per component with a bad index, once
  EXPECT_EQ(eye.localEulerAngles(), engine::Vector3(0.0f));
}

TEST_F(FaceTest, TheJawAngleIsItsRestAngleWithTheShapesShareWhateverTheAnimationSet) {
  engine::Node& jaw = w.CreateNode("Jaw");
  jaw.SetLocalEulerAngles({10, 20, 5});
  auto& bones = Add<BlendShapesToBones>([&](BlendShapesToBones& j) {
    j.transformJaw = &jaw;
    j.offsetAngle = 2.0f;
  });
  mesh.SetBlendShapeWeight(16, 50.0f);
  w.Step();
  // The rest angle of 5 plus the offset of 2.
  EXPECT_NEAR(bones.startAngle, 7.0f, 1e-3f);
  EXPECT_NEAR(jaw.localEulerAngles().z, 7.0f + 7.5f, 1e-3f);
  jaw.SetLocalEulerAngles({10, 20, 40});  // what an animation would pose
  mesh.SetBlendShapeWeight(16, 100.0f);
  w.Step();
  EXPECT_NEAR(jaw.localEulerAngles().x, 10.0f, 1e-3f);
  EXPECT_NEAR(jaw.localEulerAngles().y, 20.0f, 1e-3f);
  // Half weight added 7.5 degrees, so full weight adds 15 to the stored 7. The posed 40 is
  // overwritten, while x and y keep their pose.
  EXPECT_NEAR(jaw.localEulerAngles().z, 22.0f, 1e-3f);
}

}  // namespace
}  // namespace Roadmoor::testing
