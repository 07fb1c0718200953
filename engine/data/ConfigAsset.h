#pragma once
// ConfigAsset: the base of configuration assets, JSON files that name their registered type:
//   {"type": "Roadmoor.GameConfig", "fields": {"currentRideIndex": 0, ...}}
// One instance is loaded per path and shared by everyone who refers to it. Hooks, each run
// once per loaded instance:
//   Awake, OnEnable   after its fields are read, when it is first loaded
//   OnDisable, OnDestroy   when it is unloaded (Resources::Unload, UnloadUnusedAssets, or the
//                          content runtime ending)
// An exception escaping a hook is logged and loading goes on. An asset can hand out its
// shared owner (weak_from_this) to whoever must keep it, say a static instance.
#include <memory>

#include "engine/data/Asset.h"

namespace engine {

class Content;

class ConfigAsset : public Asset, public std::enable_shared_from_this<ConfigAsset> {
 public:
  static constexpr AssetKind KIND = AssetKind::Config;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Content;
  enum class Hook { Awake, OnEnable, OnDisable, OnDestroy };
  void Call(Hook hook);
};

}  // namespace engine
