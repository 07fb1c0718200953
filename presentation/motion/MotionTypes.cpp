/*
 * Registers the motion components, a curve asset, a hierarchy reference and two enums with the
 * engine's reflection. Each entry ties a string to a member pointer, often with a default value,
 * and some types add methods that can then be reached by name. Each enum is registered just ahead
 * of the type whose field uses it. Values worked out at run time, such as DistanceScaler's
 * baseScale or FollowTransform's childList, have no entry.
 */
#include "presentation/motion/MotionTypes.h"

#include "engine/data/Reflection.h"
#include "framework/references/ReflectHierarchyReference.h"
#include "presentation/motion/AnimationCurveAsset.h"
#include "presentation/motion/CopyTransform.h"
#include "presentation/motion/CopyTransformHierarchyReference.h"
#include "presentation/motion/DistanceScaler.h"
#include "presentation/motion/DuplicateChildren.h"
#include "presentation/motion/FollowTransform.h"
#include "presentation/motion/MoveTowards.h"
#include "presentation/motion/RandomScaleRotate.h"
#include "presentation/motion/RandomizeRotation.h"
#include "presentation/motion/RotateCurve.h"
#include "presentation/motion/SlerpToPoint.h"
#include "presentation/motion/SmoothFollow.h"
#include "presentation/motion/Spin3D.h"
#include "presentation/motion/SpawnNextTo.h"

namespace Roadmoor {

// The strings are independent of the C++ identifiers: renaming a member does not rename its entry.
// Defaults are written out a second time here, so a changed initializer in a component's header
// has to be changed in this function too.
void RegisterMotionTypes() {
  using Up = engine::Vector3;
  // The curve is registered without a default argument, as are the object references further down.
  engine::Reflect<AnimationCurveAsset>("Roadmoor.AnimationCurveAsset").Field("curve", &AnimationCurveAsset::curve);
  // The default direction is the positive y axis.
  engine::Reflect<Spin3D>("Roadmoor.Spin3D").Field("dir", &Spin3D::dir, Up(0, 1, 0)).Field("speed", &Spin3D::speed, 50.0f);
  // With both scale limits at their default of 1 the clamp pins the factor to 1, so the node keeps
  // baseScale at every distance. Raising maxScale to 4 lets the factor run from 1 to 4.
  engine::Reflect<DistanceScaler>("Roadmoor.DistanceScaler")
      .Field("targetObject", &DistanceScaler::targetObject)
      .Field("maxScale", &DistanceScaler::maxScale, 1.0f)
      .Field("minScale", &DistanceScaler::minScale, 1.0f)
      .Field("maxScaleDistance", &DistanceScaler::maxScaleDistance, 50.0f);
  engine::Reflect<RotateCurve>("Roadmoor.RotateCurve")
      .Field("rotationCurveZ", &RotateCurve::rotationCurveZ)
      .Field("cycleTime", &RotateCurve::cycleTime, 0.0f)
      .Field("offSetTime", &RotateCurve::offSetTime, 0.0f)
      .Field("maxRotationSpeed", &RotateCurve::maxRotationSpeed, 0.0f);
  engine::Reflect<RandomizeRotation>("Roadmoor.RandomizeRotation")
      .Field("rotationAxis", &RandomizeRotation::rotationAxis)
      .Method("Randomize", &RandomizeRotation::Randomize);
  // Both scale factors default to one on each axis, so the two start out equal.
  engine::Reflect<RandomScaleRotate>("Roadmoor.RandomScaleRotate")
      .Field("minScaleFactor", &RandomScaleRotate::minScaleFactor, engine::Vector3(1.0f))
      .Field("maxScaleFactor", &RandomScaleRotate::maxScaleFactor, engine::Vector3(1.0f))
      .Field("rotationAxis", &RandomScaleRotate::rotationAxis)
      .Field("absoluteOverwrite", &RandomScaleRotate::absoluteOverwrite, false)
      .Field("targetChildrenInstead", &RandomScaleRotate::targetChildrenInstead, true)
      .Field("uniform", &RandomScaleRotate::uniform, false);
  // resetWorldPosition is on by default and outranks copyPosition, so calling EnableCopyPosition
  // has no visible effect until the reset is switched off. SetTarget has no entry; by name, the
  // target is set through its field.
  engine::Reflect<CopyTransform>("Roadmoor.CopyTransform")
      .Field("target", &CopyTransform::target)
      .Field("resetWorldPosition", &CopyTransform::resetWorldPosition, true)
      .Field("copyPosition", &CopyTransform::copyPosition, true)
      .Field("resetWorldRotation", &CopyTransform::resetWorldRotation, false)
      .Field("copyRotation", &CopyTransform::copyRotation, true)
      .Field("useLocalRotation", &CopyTransform::useLocalRotation, false)
      .Method("MoveNow", &CopyTransform::MoveNow)
      .Method("EnableCopyPosition", &CopyTransform::EnableCopyPosition)
      .Method("DisableCopyPosition", &CopyTransform::DisableCopyPosition);
  // The wrapper adds no members of its own to CopyTransform's reference base, so a shared helper
  // registers it from the component type and the wrapper type.
  Cindervale::Utility::ReflectHierarchyReference<CopyTransform, CopyTransformHierarchyReference>(
      "Roadmoor.CopyTransformHierarchyReference");
  engine::Reflect<MoveTowards>("Roadmoor.MoveTowards")
      .Field("target", &MoveTowards::target)
      .Field("allowMoveTowards", &MoveTowards::allowMoveTowards, false)
      .Field("speed", &MoveTowards::speed, 1.0f)
      .Field("otherPlatformsSpeed", &MoveTowards::otherPlatformsSpeed, 2.0f)
      .Method("increaseDrag", &MoveTowards::increaseDrag);
  engine::Reflect<SmoothFollow>("Roadmoor.SmoothFollow")
      .Field("followObject", &SmoothFollow::followObject)
      .Field("smoothTime", &SmoothFollow::smoothTime, 1.0f);
  // An enumerator added to this enum needs a pair here as well, or it has no registered name.
  engine::RegisterEnum<SlerpToPoint::RotationFollowMode>(
      "Roadmoor.SlerpToPoint.RotationFollowMode", {{"noFollow", SlerpToPoint::RotationFollowMode::noFollow},
                                                   {"slerp", SlerpToPoint::RotationFollowMode::slerp},
                                                   {"hardFollow", SlerpToPoint::RotationFollowMode::hardFollow}});
  // The default mode is given as the enumerator itself, not as its string or number.
  engine::Reflect<SlerpToPoint>("Roadmoor.SlerpToPoint")
      .Field("targetPoint", &SlerpToPoint::targetPoint)
      .Field("startOffset", &SlerpToPoint::startOffset)
      .Field("transitionTime", &SlerpToPoint::transitionTime, 0.0f)
      .Field("rotationFollowMode", &SlerpToPoint::rotationFollowMode, SlerpToPoint::RotationFollowMode::noFollow)
      .Field("startOnEnable", &SlerpToPoint::startOnEnable, false)
      .Field("activateOnEnd", &SlerpToPoint::activateOnEnd);
  // All the numbers default to zero. A hardMaxDistance of 0 puts the node right on its goal in
  // each step, so a component with only a target set sticks to it rigidly; trailing begins once
  // hardMaxDistance is raised and a follow rate is set.
  engine::Reflect<FollowTransform>("Roadmoor.FollowTransform")
      .Field("targetTrans", &FollowTransform::targetTrans)
      .Field("offSet", &FollowTransform::offSet)
      .Field("minFollowPerSec", &FollowTransform::minFollowPerSec, 0.0f)
      .Field("maxFollowPerSec", &FollowTransform::maxFollowPerSec, 0.0f)
      .Field("minDistance", &FollowTransform::minDistance, 0.0f)
      .Field("maxDistance", &FollowTransform::maxDistance, 0.0f)
      .Field("hardMaxDistance", &FollowTransform::hardMaxDistance, 0.0f)
      .Field("followRotation", &FollowTransform::followRotation, false)
      .Field("rotMaxFollow", &FollowTransform::rotMaxFollow)
      .Field("rotateChildrenToVelo", &FollowTransform::rotateChildrenToVelo, false)
      .Field("childRotPerSec", &FollowTransform::childRotPerSec, 0.0f)
      .Method("RecalcOffset", &FollowTransform::RecalcOffset)
      .Method("SetToOffset", &FollowTransform::SetToOffset);
  // With deleteOldGOs off by default, calling CopyGOs by name only adds children whose names the
  // receiver lacks.
  engine::Reflect<DuplicateChildren>("Roadmoor.DuplicateChildren")
      .Field("provider", &DuplicateChildren::provider)
      .Field("receiver", &DuplicateChildren::receiver)
      .Field("deleteOldGOs", &DuplicateChildren::deleteOldGOs, false)
      .Method("CopyGOs", &DuplicateChildren::CopyGOs);
  // The strings match the enumerators letter for letter, lower case included.
  engine::RegisterEnum<SpawnNextTo::SpawnRange>("Roadmoor.SpawnNextTo.SpawnRange",
                                                {{"all", SpawnNextTo::SpawnRange::all},
                                                 {"percentage", SpawnNextTo::SpawnRange::percentage},
                                                 {"absolute", SpawnNextTo::SpawnRange::absolute}});
  // targetRange starts at the enumerator all with a targetRangeValue of 0, while pasteObjects and
  // the two object fields at the top get no default argument.
  engine::Reflect<SpawnNextTo>("Roadmoor.SpawnNextTo")
      .Field("spawnScanRangeParent", &SpawnNextTo::spawnScanRangeParent)
      .Field("targetObjectRep", &SpawnNextTo::targetObjectRep)
      .Field("targetAllInRange", &SpawnNextTo::targetAllInRange, false)
      .Field("noSpawnRange", &SpawnNextTo::noSpawnRange, 0.0f)
      .Field("targetRange", &SpawnNextTo::targetRange, SpawnNextTo::SpawnRange::all)
      .Field("targetRangeValue", &SpawnNextTo::targetRangeValue, 0.0f)
      .Field("pasteObjects", &SpawnNextTo::pasteObjects)
      .Method("Spawn", &SpawnNextTo::Spawn);
}

}  // namespace Roadmoor
