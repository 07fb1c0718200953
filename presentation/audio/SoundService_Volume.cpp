/*
 * Reads and sets channel volumes through handles that Init fills from the configured names, so
 * Init has to run before the other methods can reach a channel. Muting is built on the master
 * volume's own getter and setter.
 */
#include "presentation/audio/SoundService_Volume.h"

#include "presentation/audio/AudioUtils.h"
#include "presentation/audio/SoundService_EventConfig.h"

namespace Roadmoor {

void SoundService_Volume::Init(const SoundService_EventConfig& events) {
  AudioUtils::GetVCA(events.masterVCAName, _masterVCA);
  AudioUtils::GetVCA(events.musicVCAName, _musicVCA);
  AudioUtils::GetVCA(events.soundVCAName, _soundVCA);
  AudioUtils::GetVCA(events.voiceVCAName, _voiceVCA);
}

float SoundService_Volume::MasterVolume() const { return AudioUtils::GetVolume(_masterVCA); }
void SoundService_Volume::SetMasterVolume(float value) const { _masterVCA.SetVolume(value); }
float SoundService_Volume::MusicVolume() const { return AudioUtils::GetVolume(_musicVCA); }
void SoundService_Volume::SetMusicVolume(float value) const { _musicVCA.SetVolume(value); }
float SoundService_Volume::SoundVolume() const { return AudioUtils::GetVolume(_soundVCA); }
void SoundService_Volume::SetSoundVolume(float value) const { _soundVCA.SetVolume(value); }
float SoundService_Volume::VoiceVolume() const { return AudioUtils::GetVolume(_voiceVCA); }
void SoundService_Volume::SetVoiceVolume(float value) const { _voiceVCA.SetVolume(value); }

// The guard protects the remembered volume: at 0.8, the first mute stores 0.8 and sets 0, while an
// unguarded second one would store 0 and leave unmuting silent.
void SoundService_Volume::MuteAudio() {
  if (_muted) return;
  _premuteMasterVolume = MasterVolume();
  SetMasterVolume(0.0f);
  _muted = true;
}

// Overwrites any master volume that was set during the mute.
void SoundService_Volume::UnmuteAudio() {
  if (!_muted) return;
  SetMasterVolume(_premuteMasterVolume);
  _muted = false;
}

}  // namespace Roadmoor
