#pragma once
// MassComponentTrigger: calls the registered method methodName on many components when the
// player's car passes the end of a looping road (the game event "OnLoopEnd", handled at
// once). The targets are the listed specificScripts (onlySpecific), or every component of
// targetScript's run-time type found in its first frame in the loaded scenes and the
// persistent scene, inactive ones included; templates are data without components here, so
// none are found there. Missing components are skipped.
//   OnEnable / OnDisable  listens to "OnLoopEnd" / stops
//   Start (first frame)   without targetScript, disables itself; else the search, and one
//                         error for each searched or listed type without the method
// An "OnLoopEnd" before the first frame finds an empty search result.
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Roadmoor {

class MassComponentTrigger : public engine::Component {
 public:
  // Set in the editor.
  engine::Ref<engine::Component> targetScript;
  std::string methodName;
  bool onlySpecific = false;
  std::vector<engine::Ref<engine::Component>> specificScripts;

  // Run time: the search result.
  std::vector<engine::Ref<engine::Component>> targetScripts;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void OnLoopEnd(const std::string& name);
  // Logs one error when the target's type, not checked before, has no registered method of
  // that name taking nothing.
  void CheckMethod(engine::Component& target, std::vector<const std::type_info*>& checked);
};

}  // namespace Roadmoor
