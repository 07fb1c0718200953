// Fields designers set, read from a scene file and its assets: none of them needs code.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/data/Content.h"
#include "engine/data/SceneManager.h"
#include "engine/input/InputTypes.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/timeline/PlayableDirector.h"
#include "framework/FrameworkTypes.h"
#include "input/ActivateDeactivateOnButtonPress.h"
#include "input/InputTypes.h"
#include "platform/SetActiveOnPlatform.h"
#include "presentation/animation/RegisteredCharacterAnimationController.h"
#include "presentation/animation/StateEnterCallback.h"
#include "presentation/motion/CopyTransform.h"
#include "ride/scenery/CrowSystem.h"
#include "ride/tools/CarInWorldCenter_Setup.h"
#include "tests/flow/ride/RideFixture.h"

namespace Roadmoor {
namespace {

// The types are registered before the scene loads, because the file names components that the
// loader has to build. The error count is checked first, so a failed read shows up as the log's
// first entry and not only as a puzzling value further down.
TEST(DesignerFields, ASceneFileSetsEveryDesignerField) {
  engine::testing::HeadlessWorld w;
  testing::RegisterAllTypes();
  Tarnwick::RegisterFrameworkTypes();
  engine::RegisterInputTypes();
  RegisterInputTypes();
  engine::Content content(w.world(), ROADMOOR_TEST_DATA_DIR "/ride/designer");
  engine::SceneManager::LoadScene("DesignerFields");
  w.Step();
  EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 0) << (w.log().entries.empty() ? "" : w.log().entries[0].message);
  const auto roots = engine::SceneManager::GetActiveScene().GetRootGameObjects();
  ASSERT_EQ(roots.size(), 1U);
  engine::Node& driver = *roots[0];
  engine::Node& seat = *driver.Find("Seat");

  // The driver's rig: idle and gesture clips, and the foley sounds of its clips.
  const auto* rig = driver.GetComponent<RegisteredCharacterAnimationController>();
  // Pointers and list sizes are asserted and plain values expected: an ASSERT ends the test before
  // the next line would follow a null or index an empty list.
  ASSERT_TRUE(rig);
  ASSERT_EQ(rig->_bodyIdleAnimations.size(), 1U);
  EXPECT_EQ(rig->_bodyIdleAnimations[0].animationClip->name, "Idle");
  EXPECT_FLOAT_EQ(rig->_bodyIdleAnimations[0].probability, 0.5f);
  ASSERT_EQ(rig->_faceIdleAnimations.size(), 1U);
  // A disabled entry still stands in the list: the size above is 1 although this entry's enabled
  // field is false.
  EXPECT_FALSE(rig->_faceIdleAnimations[0].enabled);
  ASSERT_EQ(rig->_bodyAnimationClips.size(), 1U);
  EXPECT_EQ(rig->_bodyAnimationClips[0]->name, "Wave");
  ASSERT_EQ(rig->_faceAnimationClips.size(), 1U);
  EXPECT_EQ(rig->_faceAnimationClips[0]->name, "Smile");
  ASSERT_TRUE(rig->_foleySounds);
  ASSERT_EQ(rig->_foleySounds->_foleySounds.size(), 1U);
  const auto& foley = rig->_foleySounds->_foleySounds[0];
  EXPECT_EQ(foley.soundEvent, "event:/Foley/Wave");
  EXPECT_EQ(foley.soundEmitterName, "Hands");
  ASSERT_EQ(foley.animations.size(), 1U);
  // Compares pointers, not names. The rig and the foley asset each refer to the clip, and both
  // references must lead to one object; a second copy named "Wave" would fail here.
  EXPECT_EQ(foley.animations[0], rig->_bodyAnimationClips[0]) << "one clip asset, shared";
  // Its override controller, over the controller its animator names.
  const auto& overrides = rig->animatorOverrideController;
  ASSERT_TRUE(overrides);
  const auto& controller = driver.GetComponent<engine::Animator>()->controller;
  ASSERT_TRUE(controller);
  // The override controller must wrap the same controller object the animator holds, again by
  // pointer.
  EXPECT_EQ(overrides->controller, controller);
  EXPECT_EQ(overrides->overridesCount(), 2);
  EXPECT_EQ(overrides->Get("BodyIdle1Default"), rig->_bodyIdleAnimations[0].animationClip);
  // A clip name with no replacement gives null, even though the controller counts 2 overrides;
  // "BodyIdle1Default" above gives the Idle clip.
  EXPECT_FALSE(overrides->Get("BodyTriggeredDefault"));
  const auto& idle = controller->layers.at(0).states.at(0);
  ASSERT_EQ(idle.behaviours.size(), 1U);
  // The state holds its behaviours through a base type, so the cast gives null if the file
  // produced another kind, and the next line stops there.
  const auto* callback = dynamic_cast<const StateEnterCallback*>(idle.behaviours[0].get());
  ASSERT_TRUE(callback);
  EXPECT_EQ(callback->stateName, "BodyIdle1");

  EXPECT_EQ(driver.GetComponent<engine::Animation>()->clip, rig->_bodyIdleAnimations[0].animationClip);
  const auto* director = driver.GetComponent<engine::PlayableDirector>();
  ASSERT_TRUE(director->playableAsset);
  EXPECT_DOUBLE_EQ(director->duration(), 2.0);
  EXPECT_EQ(driver.GetComponent<engine::SkinnedMeshRenderer>()->blendShapeCount(), 4);
  EXPECT_EQ(driver.GetComponent<ActivateDeactivateOnButtonPress>()->activationKey, engine::KeyCode::F2);
  // The field is a set of flags and the whole mask is compared: both platforms must be set and no
  // third one.
  EXPECT_EQ(driver.GetComponent<SetActiveOnPlatform>()->TargetPlatforms, Platform::Android | Platform::iOS);

  // The four bounds all differ, so a swapped minimum and maximum, or a count read into a time,
  // would fail.
  const CrowFlapSettings& flaps = driver.GetComponent<CrowSystem>()->flapSettings;
  EXPECT_EQ(flaps.minFlapCount, 2);
  EXPECT_EQ(flaps.maxFlapCount, 5);
  EXPECT_FLOAT_EQ(flaps.minTimeBetweenFlaps, 0.5f);
  EXPECT_FLOAT_EQ(flaps.maxTimeBetweenFlaps, 2.0f);

  // Hierarchy references: the node or component, the path to find it again, or both.
  const auto* setup = driver.GetComponent<CarInWorldCenter_Setup>();
  // This reference carries both parts: the node itself and, on the next line, its path from the
  // scene root down.
  EXPECT_EQ(setup->proxyParent.transformReference.Get(), &seat);
  EXPECT_EQ(setup->proxyParent.hierarchyPath, "/Driver/Seat");
  EXPECT_EQ(setup->playerCameraCopyRef.transformReference.Get(), seat.GetComponent<CopyTransform>());
  // Only a path is given here, so hasReference is false while the path is still kept.
  EXPECT_FALSE(setup->environmentCameraRef.hasReference());
  EXPECT_EQ(setup->environmentCameraRef.hierarchyPath, "/Environment Camera");
  // One list mixes both kinds: entry 0 is checked by its path, entry 1 by the node it refers to.
  ASSERT_EQ(setup->destroyObjects.size(), 2U);
  EXPECT_EQ(setup->destroyObjects[0].hierarchyPath, "/Old Car");
  EXPECT_EQ(setup->destroyObjects[1].transformReference.Get(), &seat);
}

}  // namespace
}  // namespace Roadmoor
