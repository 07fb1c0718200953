/*
 * Supplies small types for scene and asset fixtures to name: components with plain, nested and
 * reference fields, and a config asset that can point to another one. The hooks of Probe and
 * TownConfig append a line to one shared list, so a test can check which ran and in what order.
 * The Test.* names exist in the reflection registry only after RegisterTypes has run.
 */
#pragma once
// Components, plain types and a configuration asset that the content fixtures name.
#include <string>
#include <vector>

#include "engine/data/BoundEvent.h"
#include "engine/data/ConfigAsset.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/Reflection.h"

namespace scenetest {

// Every hook of the fixtures' components and assets, in order.
inline std::vector<std::string>& Events() {
  // A static inside an inline function is one list for the whole program, whichever test file
  // calls it. Nothing here empties it, so a test that compares the full list has to clear it
  // first.
  static std::vector<std::string> events;
  return events;
}

// Holds itself by value: std::vector may be declared with a type that is still incomplete, so
// nesting can go to any depth.
struct Tree {
  std::string label;
  std::vector<Tree> children;
};

class Probe : public engine::Component {
 public:
  std::string label;
  int count = 0;
  Tree tree;

 protected:
  void Awake() override { Events().push_back("Awake " + label); }
  void OnEnable() override { Events().push_back("OnEnable " + label); }
  void Start() override { Events().push_back("Start " + label); }
};

class Light : public engine::Component {
 public:
  void SetIntensity(float v) { intensity = v; }
  float intensity = 0;
};

class TownConfig : public engine::ConfigAsset {
 public:
  int population = 0;
  // A counted reference: two configs that point at each other would keep each other alive.
  std::shared_ptr<TownConfig> next;

 protected:
  void Awake() override { Events().push_back("Awake " + name()); }
  void OnEnable() override { Events().push_back("OnEnable " + name()); }
  void OnDisable() override { Events().push_back("OnDisable " + name()); }
  void OnDestroy() override { Events().push_back("OnDestroy " + name()); }
};

class Switch : public engine::Component {
 public:
  engine::Ref<Light> lamp;
  engine::Ref<engine::Node> street;
  std::shared_ptr<TownConfig> config;
  engine::BoundEvent<> onFlip;
  std::string label;
};

inline void RegisterTypes() {
  engine::RegisterEngineTypes();
  engine::Reflect<Tree>("Test.Tree").Field("label", &Tree::label).Field("children", &Tree::children);
  engine::Reflect<Probe>("Test.Probe")
      .Field("label", &Probe::label)
      .Field("count", &Probe::count)
      .Field("tree", &Probe::tree);
  engine::Reflect<Light>("Test.Light").Field("intensity", &Light::intensity).Method("SetIntensity", &Light::SetIntensity);
  engine::Reflect<TownConfig>("Test.TownConfig")
      .Field("population", &TownConfig::population)
      .Field("next", &TownConfig::next);
  engine::Reflect<Switch>("Test.Switch")
      .Field("lamp", &Switch::lamp)
      .Field("street", &Switch::street)
      .Field("config", &Switch::config)
      .Field("onFlip", &Switch::onFlip)
      .Field("label", &Switch::label);
}

}  // namespace scenetest
