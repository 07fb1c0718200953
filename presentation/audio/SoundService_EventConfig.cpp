/*
 * Turns interface events and voice-line keys into event paths, using only the configured strings.
 * Nothing here checks that a path exists in the middleware.
 */
#include "presentation/audio/SoundService_EventConfig.h"

namespace Roadmoor {

// The result can also be empty for a known event when its configured path is empty.
std::string SoundService_EventConfig::GetUIEvent(SoundService::PreloadedEvent e) const {
  using Event = SoundService::PreloadedEvent;
  switch (e) {
    case Event::UIConfirm:
      return uiConfirmSound;
    case Event::UICancel:
      return uiCancelSound;
    case Event::UIHover:
      return uiHoverSound;
    case Event::PlayerChoice:
      return uiPlayerChoiceSound;
    case Event::NewTask:
      return uiNewTaskSound;
    case Event::None:
      break;
  }
  return {};
}

// With the default prefix, "RideA/Line7/x" splits at index 5 into "RideA" and "Line7/x", which is
// cut to "Line7". The result is "event:/VO/RideA/Line7", or "event:/VO/RideA/RideA.Line7" with the
// ride flag.
std::string SoundService_EventConfig::GetDriverSpeechEvent(std::string_view locaKey) const {
  const std::size_t slash = locaKey.find('/');
  // Only a missing slash counts as malformed; "RideA/" passes and gives a path with an empty line
  // name.
  if (slash == std::string_view::npos) return std::string(MALFORMED_LOCA_KEY);
  const std::string_view ride = locaKey.substr(0, slash);
  std::string_view line = locaKey.substr(slash + 1);
  // Without a second slash find gives npos, and substr then keeps the whole rest.
  line = line.substr(0, line.find('/'));
  std::string path = _driverSpeechEventPrefix;
  path.append(ride).append("/");
  if (_addRideBeforeDriverSpeechEvent) path.append(ride).append(".");
  return path.append(line);
}

// The defaults here match the class initialisers and must change with them.
void SoundService_EventConfig::Describe(engine::TypeBuilder<SoundService_EventConfig>& t) {
  using C = SoundService_EventConfig;
  t.Field("_driverSpeechEventPrefix", &C::_driverSpeechEventPrefix, "event:/VO/")
      .Field("_addRideBeforeDriverSpeechEvent", &C::_addRideBeforeDriverSpeechEvent, false)
      .Field("masterBusName", &C::masterBusName, "bus:/")
      .Field("unpausableBusNames", &C::unpausableBusNames, std::vector<std::string>{"bus:/", "bus:/UI"})
      .Field("masterVCAName", &C::masterVCAName, "vca:/Master")
      .Field("musicVCAName", &C::musicVCAName, "vca:/Music")
      .Field("soundVCAName", &C::soundVCAName, "vca:/Sound")
      .Field("voiceVCAName", &C::voiceVCAName, "vca:/Voice")
      .Field("uiConfirmSound", &C::uiConfirmSound, "event:/ui/positive")
      .Field("uiCancelSound", &C::uiCancelSound, "event:/ui/negative")
      .Field("uiHoverSound", &C::uiHoverSound, "event:/ui/hover")
      .Field("uiPlayerChoiceSound", &C::uiPlayerChoiceSound, "event:/ui/interact")
      .Field("uiNewTaskSound", &C::uiNewTaskSound, "event:/ui/new_task");
}

}  // namespace Roadmoor
