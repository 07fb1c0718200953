#pragma once
// RegisteredAssetBase<T>: the base of every object kept in the scene-object registry; T is
// the registered class itself and the type it is stored and found under.
//
// It registers and deregisters from its own lifetime hooks by registrationLifetime:
//   CREATION_DESTROY  Awake / OnDestroy
//   START_DESTROY     Start (its first frame, frame step 4) / OnDestroy
//   ENABLE_DISABLE    every OnEnable / every OnDisable (so it leaves and re-enters at the
//                     end of the registry's lists)
// Registering: into the live registry when a ride root exists (one that has woken but not
// yet installed its registry takes the object in its first frame), else the error
// "[RegisteredAssetBase] FAILED to register ..."; in both cases then SetInactive() when
// setInactiveAfterRegistration is set, then OnRegister(). Deregistering without a ride root
// does nothing, silently (the root goes first when its scene unloads).
// Subclasses that override a lifetime hook call this base's hook first.
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "framework/updates/TypeName.h"
#include "interaction/IIntegrityCheckableRegisteredAsset.h"
#include "interaction/SceneObjectRegistry.h"

namespace Roadmoor {

template <class T>
class RegisteredAssetBase : public engine::Component, public IIntegrityCheckableRegisteredAsset {
 public:
  // Set in the editor.
  RegisterScope registrationLifetime = RegisterScope::CREATION_DESTROY;
  bool setInactiveAfterRegistration = false;

  // Into the given registry only (the integrity check): no callback, no pause manager, no
  // deactivation, no OnRegister.
  void RegisterWith(AssetRegistrationAccess& registry) override {
    SceneObjectRegistry::RegisterAssetWith<T>(registry, Self());
  }
  [[nodiscard]] bool isSetInactiveAfterRegistrationSet() const override {
    return setInactiveAfterRegistration;
  }
  [[nodiscard]] RegisterScope scope() const override { return registrationLifetime; }
  // Deactivates the object's own scene node.
  virtual void SetInactive() { node().SetActive(false); }
  virtual void OnRegister() {}

 protected:
  void Awake() override {
    if (registrationLifetime == RegisterScope::CREATION_DESTROY) Register();
  }
  void Start() override {
    if (registrationLifetime == RegisterScope::START_DESTROY) Register();
  }
  void OnEnable() override {
    if (registrationLifetime == RegisterScope::ENABLE_DISABLE) Register();
  }
  void OnDisable() override {
    if (registrationLifetime == RegisterScope::ENABLE_DISABLE) Deregister();
  }
  void OnDestroy() override {
    if (registrationLifetime != RegisterScope::ENABLE_DISABLE) Deregister();
  }

  void Register() {
    if (SceneObjectRegistry::HasRideRoot()) {
      SceneObjectRegistry::RegisterAsset<T>(Self());
    } else {
      engine::Log::Error(
          "[RegisteredAssetBase] FAILED to register " + Tarnwick::Utility::FullTypeName(typeid(T)) +
              " named " + node().name() + " | setInactiveAfterRegistration: " +
              (setInactiveAfterRegistration ? "True" : "False") + ". No GameManage is instantiated yet!",
          this);
    }
    if (setInactiveAfterRegistration) SetInactive();
    OnRegister();
  }
  void Deregister() {
    if (SceneObjectRegistry::HasRideRoot()) SceneObjectRegistry::DeregisterAsset<T>(Self());
  }

 private:
  T& Self() { return static_cast<T&>(*this); }
};

}  // namespace Roadmoor
