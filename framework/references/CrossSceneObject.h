#pragma once
// CrossSceneObject<T, R>: a component that registers itself (seen as T) in the cross-scene
// slot R (a CrossSceneReference<T> asset set in the editor) in Awake, and takes itself out
// in OnDestroy with the handle it got. A refused registration or deregistration is logged.
#include <memory>

#include "engine/core/Component.h"
#include "framework/logging/Dbg.h"
#include "framework/references/CrossSceneReference.h"

namespace Cindervale::Utility {

template <class T, class R = CrossSceneReference<T>>
class CrossSceneObject : public engine::Component {
 public:
  // This component as a T; null when it does not offer T.
  [[nodiscard]] virtual T* Instance() { return dynamic_cast<T*>(this); }

  std::shared_ptr<R> _crossSceneReference;

 protected:
  void Awake() override {
    T* instance = Instance();
    if (!instance || !_crossSceneReference) return;
    _crossSceneHandle = _crossSceneReference->Register(instance, nullptr);
    if (!_crossSceneHandle)
      Tarnwick::Dbg::LogErrorFormat(&node(), "CROSS SCENE OBJECT: Failed to register as cross-scene reference: <i>'{0}'</i>",
                                    _crossSceneReference->name());
  }

  void OnDestroy() override {
    if (!_crossSceneHandle) return;
    if (!_crossSceneReference->Deregister(_crossSceneHandle))
      Tarnwick::Dbg::LogErrorFormat(&node(),
                                    "CROSS SCENE OBJECT: Failed to de-register from cross-scene reference: <i>'{0}'</i>",
                                    _crossSceneReference->name());
    _crossSceneHandle.reset();
  }

  HandlePtr _crossSceneHandle;
};

}  // namespace Cindervale::Utility
