#include "interaction/InteractionTypes.h"

#include "engine/data/Reflection.h"
#include "interaction/RegisteredTransformReference.h"
#include "interaction/highlight/Highlight.h"
#include "interaction/movement/MovableObjectsSpawner.h"
#include "interaction/movement/ObjectMovementEventListener.h"

namespace Roadmoor {

void RegisterInteractionTypes() {
  engine::Reflect<HighlightAsset>("Roadmoor.HighlightAsset")
      .Field("duration", &HighlightAsset::duration, 0.2f)
      .Field("animationCurve", &HighlightAsset::animationCurve, engine::AnimationCurve::Linear(0, 0, 1, 1))
      .Field("material", &HighlightAsset::material)
      .Field("shaderPropertyName", &HighlightAsset::shaderPropertyName, "ShaderProp")
      .Field("startValue", &HighlightAsset::startValue, 0.0f)
      .Field("endValue", &HighlightAsset::endValue, 1.0f)
      .Field("canUpscale", &HighlightAsset::canUpscale, true)
      .Field("scaleMultiplier", &HighlightAsset::scaleMultiplier, 1.0f);
  engine::Reflect<Highlight>("Roadmoor.Highlight")
      .Field("highlightAsset", &Highlight::highlightAsset)
      .Field("sceneNodeOverride", &Highlight::sceneNodeOverride);

  // The anchors that movement content names.
  engine::Reflect<RegisteredTransform>("Roadmoor.RegisteredTransform");
  engine::Reflect<RegisteredTransformReference>("Roadmoor.RegisteredTransformReference")
      .Field("transform", &RegisteredTransformReference::transform)
      .Field("transformName", &RegisteredTransformReference::transformName);

  const auto linear = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::Reflect<ObjectMover>("Roadmoor.ObjectMover")
      .Field("secondsToMove", &ObjectMover::secondsToMove, 1.0f)
      .Field("positionCurve", &ObjectMover::positionCurve, linear)
      .Field("rotationCurve", &ObjectMover::rotationCurve, linear)
      .Field("yCurve", &ObjectMover::yCurve, linear)
      .Field("useYCurve", &ObjectMover::useYCurve, false)
      .Field("restingTransform", &ObjectMover::restingTransform);
  engine::Reflect<ObjectMovementSettings>("Roadmoor.ObjectMovementSettings")
      .Field("secondsToMove", &ObjectMovementSettings::secondsToMove, 1.0f)
      .Field("keepUpdatingAfterMove", &ObjectMovementSettings::keepUpdatingAfterMove, false)
      .Field("positionCurve", &ObjectMovementSettings::positionCurve, linear)
      .Field("rotationCurve", &ObjectMovementSettings::rotationCurve, linear)
      .Field("useYCurve", &ObjectMovementSettings::useYCurve, false)
      .Field("yCurve", &ObjectMovementSettings::yCurve, linear)
      .Field("useScaling", &ObjectMovementSettings::useScaling, false)
      .Field("scalingCurve", &ObjectMovementSettings::scalingCurve, linear);
  engine::Reflect<ObjectMovementHandler>("Roadmoor.ObjectMovementHandler");
  engine::Reflect<ObjectMovementEventListener>("Roadmoor.ObjectMovementEventListener")
      .Field("movementHandler", &ObjectMovementEventListener::movementHandler)
      .Field("eventToListenFor", &ObjectMovementEventListener::eventToListenFor)
      .Field("startTransform", &ObjectMovementEventListener::startTransform)
      .Field("targetTransform", &ObjectMovementEventListener::targetTransform)
      .Field("settings", &ObjectMovementEventListener::settings)
      .Field("onMoveStarted", &ObjectMovementEventListener::onMoveStarted)
      .Field("onMoveFinished", &ObjectMovementEventListener::onMoveFinished)
      .Method("ForceMoveNow", &ObjectMovementEventListener::ForceMoveNow);
  using ObjectToMove = MovableObjectsSpawner::ObjectToMove;
  engine::Reflect<ObjectToMove>("Roadmoor.MovableObjectsSpawner.ObjectToMove")
      .Field("obj", &ObjectToMove::obj)
      .Field("startTransform", &ObjectToMove::startTransform)
      .Field("moveToStartAtCreation", &ObjectToMove::moveToStartAtCreation, false)
      .Field("overrideSpawnYCurve", &ObjectToMove::overrideSpawnYCurve, false)
      .Field("spawnYCurve", &ObjectToMove::spawnYCurve, linear);
  engine::Reflect<MovableObjectsSpawner>("Roadmoor.MovableObjectsSpawner")
      .Field("transformSpawn", &MovableObjectsSpawner::transformSpawn)
      .Field("transformView", &MovableObjectsSpawner::transformView)
      .Field("objectsToMove", &MovableObjectsSpawner::objectsToMove);
}

}  // namespace Roadmoor
