#pragma once
// AutoDisableOrDestroy: switches off or destroys its own node in the build configurations
// its flags name, at creation (Awake) or in its first frame (Start) as runlevel says. The
// game ships as a store-public release without cheats, profiling or console, so the
// flags of those configurations (and buildtargetAlways) make it react; the others never do.
#include "engine/core/Component.h"

namespace Tarnwick::Utilities {

class AutoDisableOrDestroy : public engine::Component {
 public:
  enum class Reaction { DISABLE = 0, DESTROY = 1 };
  enum class Runlevel { CREATION = 0, START = 1 };

  bool buildtargetAlways = true;
  bool buildtargetCheats = false;
  bool buildtargetNoCheats = false;
  bool buildtargetDebug = false;
  bool buildtargetRelease = false;
  bool buildtargetStoreTest = false;
  bool buildtargetStorePublic = false;
  bool buildtargetProfile = false;
  bool buildtargetNoProfile = false;
  bool buildtargetNoConsole = false;
  Reaction reaction = Reaction::DISABLE;
  Runlevel runlevel = Runlevel::CREATION;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Check();
};

}  // namespace Tarnwick::Utilities
