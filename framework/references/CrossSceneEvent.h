#pragma once
// CrossSceneEvent: a configuration asset that relays an event between scenes. Invoke raises
// it only while IsActive. Enabling or disabling (loading or unloading) the asset drops every
// listener. CrossSceneEventListener is the component side.
#include "engine/core/Event.h"
#include "engine/data/ConfigAsset.h"

namespace Cindervale::Utility {

class CrossSceneEvent : public engine::ConfigAsset {
 public:
  using Listener = engine::Event<>::Listener;

  [[nodiscard]] bool IsActive() const { return _active; }
  void SetIsActive(bool active) { _active = active; }

  void AddListener(Listener action) { _onEvent.AddListener(std::move(action)); }
  void RemoveListener(const Listener& action) { _onEvent.RemoveListener(action); }
  void Invoke() {
    if (_active) _onEvent.Invoke();
  }

  // Loaded or being unloaded.
  void OnEnable() override { _onEvent.RemoveAllListeners(); }
  void OnDisable() override { _onEvent.RemoveAllListeners(); }

 private:
  bool _active = true;
  engine::Event<> _onEvent{"CrossSceneEvent"};
};

}  // namespace Cindervale::Utility
