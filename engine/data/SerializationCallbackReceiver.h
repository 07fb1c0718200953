#pragma once
// ISerializationCallbackReceiver: a component that is told just before SceneWriter writes it
// (so also before SceneManager::Instantiate copies a live node). Every receiver among the
// nodes being written is told before anything is written, so what the hooks change is
// written. An exception escaping the hook is logged and writing goes on.
namespace engine {

class ISerializationCallbackReceiver {
 public:
  virtual ~ISerializationCallbackReceiver() = default;
  virtual void OnBeforeSerialize() = 0;
};

}  // namespace engine
