#pragma once
// Updater<T>: base of the per-frame hubs. Subscribers add and remove themselves on the
// three public lists; the hub calls
//   onUpdate         in its Update        (frame step 4)
//   onPhysicsUpdate  in its FixedUpdate   (frame step 3, once per fixed step)
//   onAfterUpdate    in its LateUpdate    (frame step 6, after all updates)
// Each pass calls the subscribers of the moment it began: one added during a pass is first
// called next pass; one removed during it and not yet called is still called. An action
// added twice is called twice; removing takes out its last subscription. A subscriber that
// throws ends that pass (the engine logs it); the next pass calls all again. Pausing
// switches the hub's component off, which stops all three lists and keeps the subscribers.
#include "engine/core/Delegate.h"
#include "framework/updates/IPausable.h"
#include "framework/updates/SingletonComponent.h"

namespace Roadmoor {

using UpdateAction = engine::Delegate<void()>;

class IUpdater {
 public:
  virtual ~IUpdater() = default;
  virtual void StartUpdating(UpdateAction action) = 0;
  virtual void StopUpdating(const UpdateAction& action) = 0;
};

template <class T>
class Updater : public Tarnwick::Utility::SingletonComponent<T>, public IPausable, public IUpdater {
 public:
  engine::DelegateList<void()> onUpdate;
  engine::DelegateList<void()> onPhysicsUpdate;
  engine::DelegateList<void()> onAfterUpdate;

  void OnPause() override { this->SetEnabled(false); }
  void OnResume() override { this->SetEnabled(true); }
  void StartUpdating(UpdateAction action) override { onUpdate.Add(std::move(action)); }
  void StopUpdating(const UpdateAction& action) override { onUpdate.Remove(action); }

 protected:
  void FixedUpdate() override { onPhysicsUpdate.Invoke(); }
  void Update() override { onUpdate.Invoke(); }
  void LateUpdate() override { onAfterUpdate.Invoke(); }
};

}  // namespace Roadmoor
