#pragma once
// SettingsDataAudio: the four volumes, 0 to 1. The audio service reads them when the
// record raises OnApplyVolumeSettings.
#include "framework/persistence/XmlLayout.h"

namespace Tarnwick::Persistence {

class SettingsDataAudio {
 public:
  float master = 1;
  float music = 1;
  float sound = 1;
  float voice = 1;

  // The volumes reach the mixer through the audio service's listener.
  void Apply() {}

  static const XmlLayout<SettingsDataAudio>& XmlMembers() {
    using L = XmlLayout<SettingsDataAudio>;
    static const L layout(
        "SettingsDataAudio",
        {L::Field("master", &SettingsDataAudio::master), L::Field("music", &SettingsDataAudio::music),
         L::Field("sound", &SettingsDataAudio::sound), L::Field("voice", &SettingsDataAudio::voice)});
    return layout;
  }
};

}  // namespace Tarnwick::Persistence
