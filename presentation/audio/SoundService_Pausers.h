#pragma once
// The audio service's two pause participants (the pause model lists them):
//   SoundService_HardPauser   pause pauses the in-game buses and plays the hard-pause
//                             snapshot when one is configured; resume reverses both
//   SoundService_SoftPauser   pause plays the soft-pause snapshot when one is configured;
//                             resume stops it. Without a snapshot the current driver-speech
//                             voice line is to be paused, which comes with driver speech.
// A second pause before the resume changes nothing.
#include <string>

#include "framework/updates/IPausable.h"
#include "presentation/audio/SoundService_Buses.h"

namespace Roadmoor {

class SoundService_HardPauser : public IPausable {
 public:
  explicit SoundService_HardPauser(SoundService_Buses& buses) : buses_(buses) {}
  void OnPause() override;
  void OnResume() override;

  // Event path; empty: none.
  std::string snapshotEvent;

 private:
  SoundService_Buses& buses_;
  bool paused_ = false;
};

class SoundService_SoftPauser : public IPausable {
 public:
  explicit SoundService_SoftPauser(SoundService_Buses& buses) : buses_(buses) {}
  void OnPause() override;
  void OnResume() override;

  // Event path; empty: none.
  std::string snapshotEvent;

 private:
  SoundService_Buses& buses_;
  std::string playingSnapshot_;
  bool paused_ = false;
};

}  // namespace Roadmoor
