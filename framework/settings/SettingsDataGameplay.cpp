/*
 * Describes the two stored look-control values and logs them; applying them changes no state,
 * since their users read the fields directly.
 */
#include "framework/settings/SettingsDataGameplay.h"

#include "engine/core/Log.h"
#include "framework/logging/CompositeFormat.h"

namespace Tarnwick::Persistence {

// The quoted names are the ones used in the file, so renaming one would orphan values already
// saved.
const XmlLayout<SettingsDataGameplay>& SettingsDataGameplay::XmlMembers() {
  using L = XmlLayout<SettingsDataGameplay>;
  static const L layout("SettingsDataGameplay",
                        {L::Field("invertYAxis", &SettingsDataGameplay::invertYAxis),
                         L::Field("inputSensitivity", &SettingsDataGameplay::inputSensitivity)});
  return layout;
}

void SettingsDataGameplay::Apply() {
  engine::Log::Info(FormatComposite("Set gameplay settings to {0}, {1}", invertYAxis, inputSensitivity));
}

}  // namespace Tarnwick::Persistence
