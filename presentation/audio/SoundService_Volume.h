#pragma once
// SoundService_Volume: the audio service's four volume channels (master, music, sound,
// voice), 0 to 1. Until the audio middleware's stand-in exists the channels are the values
// kept here; the mixer reads them from here.
namespace Roadmoor {

class SoundService_Volume {
 public:
  [[nodiscard]] float MasterVolume() const { return master_; }
  void SetMasterVolume(float value) { master_ = value; }
  [[nodiscard]] float MusicVolume() const { return music_; }
  void SetMusicVolume(float value) { music_ = value; }
  [[nodiscard]] float SoundVolume() const { return sound_; }
  void SetSoundVolume(float value) { sound_ = value; }
  [[nodiscard]] float VoiceVolume() const { return voice_; }
  void SetVoiceVolume(float value) { voice_ = value; }

 private:
  float master_ = 1;
  float music_ = 1;
  float sound_ = 1;
  float voice_ = 1;
};

}  // namespace Roadmoor
