#pragma once
// SettingsDataGameplay: look-control options; the look control and the hang-gliding
// puzzle read them where they use them.
#include "framework/persistence/XmlLayout.h"

namespace Tarnwick::Persistence {

class SettingsDataGameplay {
 public:
  bool invertYAxis = false;
  float inputSensitivity = 1;

  // Logs the values in force.
  void Apply();

  static const XmlLayout<SettingsDataGameplay>& XmlMembers();
};

}  // namespace Tarnwick::Persistence
