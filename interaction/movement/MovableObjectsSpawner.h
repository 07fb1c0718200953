#pragma once
// MovableObjectsSpawner: objects the narrative brings into view and sends back by name. The
// event "Spawn." + name switches the object on and glides it from its start (or the
// transform registered as transformSpawn) to the one registered as transformView, which it
// then keeps following; "Stop." + name glides it back to its mover's resting transform,
// where it stays, switched on. Event names are split at the first '.', so object names may
// hold dots ("Spawn.Photo.Old" selects "Photo.Old").
//   Start (first frame)  reads objectsToMove in order (a later entry of a name replaces an
//                        earlier one), registers both events of each name on the ride hub's
//                        narrative queue, and in VR takes the "OXR_" variant of transformView
//                        when one is registered
//   OnDestroy            deregisters
// An anchor that is not registered logs one error naming it and the move is skipped; an
// entry without an object or without an ObjectMover is skipped.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "interaction/RegisteredActivateable.h"
#include "interaction/RegisteredTransform.h"
#include "interaction/movement/ObjectMover.h"

namespace Roadmoor {

class NarrativeSystemManager;

class MovableObjectsSpawner : public engine::Component {
 public:
  struct ObjectToMove {
    engine::Ref<RegisteredActivateable> obj;  // its node carries an ObjectMover
    engine::Ref<engine::Node> startTransform;
    bool moveToStartAtCreation = false;
    bool overrideSpawnYCurve = false;
    engine::AnimationCurve spawnYCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  };
  struct ObjectTransform {
    engine::Ref<RegisteredActivateable> activateable;
    engine::Ref<engine::Node> startTransform;
    engine::Ref<ObjectMover> mover;
    engine::Ref<engine::Node> transform;
    engine::Vector3 position;
    engine::Quaternion rotation;
  };
  using Handler = engine::Delegate<void(ObjectTransform&)>;

  // Set in the editor.
  std::string transformSpawn;
  std::string transformView;
  std::vector<ObjectToMove> objectsToMove;

  // Run time.
  engine::Ref<RegisteredTransform> tSpawn;
  engine::Ref<RegisteredTransform> tView;
  std::map<std::string, ObjectTransform, std::less<>> objectDict;
  std::map<std::string, Handler, std::less<>> eventHandlers;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnNarrativeEvent(const std::string& name);
  void Spawn(ObjectTransform& object);
  void Stop(ObjectTransform& object);

  engine::Ref<NarrativeSystemManager> hub_;  // the hub it registered with
  std::vector<std::string> registered_;
};

}  // namespace Roadmoor
