#pragma once
// SoundService_EventConfig: configuration asset (asset menu
// "RoadmoorGame/SoundService_EventConfig") with the middleware paths the audio service
// addresses: the master bus and the buses a hard pause leaves running, the four volume
// channels, the interface sounds, and the form of voice-line event paths.
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/ConfigAsset.h"
#include "engine/data/Reflection.h"
#include "presentation/audio/SoundService.h"

namespace Roadmoor {

class SoundService_EventConfig : public engine::ConfigAsset {
 public:
  static constexpr std::string_view MALFORMED_LOCA_KEY = "MALFORMED_LOCA_KEY";

  // The interface sound of the event; empty for None and any other value.
  [[nodiscard]] std::string GetUIEvent(SoundService::PreloadedEvent e) const;
  // The voice event of a line key "Ride/Line": prefix + "Ride/Line", or with the ride flag
  // prefix + "Ride/Ride.Line"; pieces after the second are ignored, and a key of fewer than
  // two pieces gives MALFORMED_LOCA_KEY.
  [[nodiscard]] std::string GetDriverSpeechEvent(std::string_view locaKey) const;

  static void Describe(engine::TypeBuilder<SoundService_EventConfig>& t);

  std::string masterBusName = "bus:/";
  std::vector<std::string> unpausableBusNames = {"bus:/", "bus:/UI"};
  std::string masterVCAName = "vca:/Master";
  std::string musicVCAName = "vca:/Music";
  std::string soundVCAName = "vca:/Sound";
  std::string voiceVCAName = "vca:/Voice";
  std::string uiConfirmSound = "event:/ui/positive";
  std::string uiCancelSound = "event:/ui/negative";
  std::string uiHoverSound = "event:/ui/hover";
  std::string uiPlayerChoiceSound = "event:/ui/interact";
  std::string uiNewTaskSound = "event:/ui/new_task";

 private:
  std::string _driverSpeechEventPrefix = "event:/VO/";
  bool _addRideBeforeDriverSpeechEvent = false;
};

}  // namespace Roadmoor
