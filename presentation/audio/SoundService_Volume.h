#pragma once
// SoundService_Volume: the audio service's four volume channels (master, music, sound,
// voice) and the mute of the master channel. Init looks the channels up; one that does not
// exist keeps an empty handle, reads 0 and ignores writes. Reads give the volume as set,
// 0 when the middleware answers an error; write errors are ignored.
#include "engine/audio/Handles.h"

namespace Roadmoor {

class SoundService_EventConfig;

class SoundService_Volume {
 public:
  void Init(const SoundService_EventConfig& events);

  [[nodiscard]] float MasterVolume() const;
  void SetMasterVolume(float value) const;
  [[nodiscard]] float MusicVolume() const;
  void SetMusicVolume(float value) const;
  [[nodiscard]] float SoundVolume() const;
  void SetSoundVolume(float value) const;
  [[nodiscard]] float VoiceVolume() const;
  void SetVoiceVolume(float value) const;

  // Muting remembers the master volume and sets the master channel to 0; a second mute
  // does nothing. Unmuting sets the remembered volume back; without a mute it does nothing.
  void MuteAudio();
  void UnmuteAudio();
  [[nodiscard]] bool IsMuted() const { return _muted; }

 private:
  engine::audio::VCA _masterVCA;
  engine::audio::VCA _musicVCA;
  engine::audio::VCA _soundVCA;
  engine::audio::VCA _voiceVCA;
  float _premuteMasterVolume = 0.0f;
  bool _muted = false;
};

}  // namespace Roadmoor
