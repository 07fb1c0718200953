/*
 * Holds the first instance to wake as the shared one and ties its per-frame step to the time it is
 * enabled.
 */
#include "platform/MeasureLoadingTimes.h"

#include "engine/core/Node.h"
#include "engine/data/SceneManager.h"
#include "framework/updates/Hubs.h"

namespace Roadmoor {

void MeasureLoadingTimes::Awake() {
  if (Instance && Instance.Get() != this) {
    engine::Object::Destroy(this);
    return;
  }
  Instance = this;
  engine::SceneManager::DontDestroyOnLoad(node());
}

void MeasureLoadingTimes::OnEnable() {
  if (UpdateManager::IsInstantiated())
    UpdateManager::Instance()->onUpdate.Add({this, &MeasureLoadingTimes::OnUpdate});
}

void MeasureLoadingTimes::OnDisable() {
  if (UpdateManager::IsInstantiated())
    UpdateManager::Instance()->onUpdate.Remove({this, &MeasureLoadingTimes::OnUpdate});
}

void MeasureLoadingTimes::OnDestroy() {
  // A duplicate that Awake destroyed is not Instance, so its end leaves the surviving one in
  // place.
  if (Instance.Get() == this) Instance = nullptr;
}

}  // namespace Roadmoor
