#pragma once
// LanguagePuzzle: one tuning of the car radio. Each of its two buttons starts a slow sweep of
// its value (volume or channel) back and forth between 0 and 1, and stops it on the next
// press; only one value sweeps at a time. When a sweep is stopped with both values where
// their curves give at least AccuracyThreshhold / 100, the radio is tuned and the puzzle
// solved. Flat, the radio panel shows the values; in VR a radio model is brought in front of
// the rig's black background. "PlaySingingAnimation" is sent every animationTimeOut seconds.
//   StartPuzzle         panel or model shown, states off, "Radio", "VolumeButton" and
//                       "ChannelButton" looked up, parameter 3 = 1 pushed to the emitter
//                       named RadioSoundEventEmitter, buttons on, the radio itself off
//   UpdatePuzzle        the singing timer; the sweeping value steps, moves its pins, its
//                       panel handle and its parameter; the noise; all parameters pushed
//   SolvePuzzleSystem   noise off, panel or model put away, buttons off, the radio's click
//                       event fired, the radio off, the base's solve
// A missing interactable is logged at start; what needs it does nothing.
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "presentation/audio/AudioParameter.h"
#include "puzzles/RegisteredPuzzleSystem.h"
#include "puzzles/radio/RadioSlider.h"

namespace engine::audio {
class SoundEventEmitter;
}

namespace Roadmoor {

class RegisteredInteractable;

class LanguagePuzzle : public RegisteredPuzzleSystem {
 public:
  static constexpr float SWEEP_TIME = 10.0f;  // seconds from 0 to 1
  static constexpr float BACKDROP_FADE = 0.5f;

  enum class RadioState { off = 0, increasing = 1, decreasing = 2 };

  // A pin on the radio model sliding between two ends.
  struct Slider3D {
    engine::Ref<engine::Node> Pin, LeftEnd, RightEnd;
    // The pin's local position blends the ends' by clamp01(t).
    void Lerp(float t) const;
  };

  // Set in the editor.
  engine::AnimationCurve ChannelCurve, VolumeCurve;
  float AccuracyThreshhold = 90.0f;  // percent
  engine::Ref<RadioSlider> channelSlider, volumeSlider;
  std::vector<Slider3D> volumePins, channelPins;
  engine::Color fadeColor{0, 0, 0, 1};
  std::string RadioSoundEventEmitter = "Radio";
  std::vector<AudioParameter> RadioParanRefs;  // channel, volume, noise, stage
  engine::Ref<engine::Node> radioUIObject;
  engine::Ref<engine::Node> placeholderModel;
  float animationTimeOut = 17.3f;

  // Run time.
  RadioState VolumeState = RadioState::off, ChannelState = RadioState::off;
  RadioState lastVolumeState = RadioState::off, lastChannelState = RadioState::off;
  engine::Ref<RegisteredInteractable> radio, volumeButton, channelButton;
  float currentVolume = 0.5f, currentChannel = 0.5f;
  float animationTimer = 0.0f;
  engine::Ref<engine::audio::SoundEventEmitter> _actualRadioSoundEmitter;

  void StartPuzzle() override;
  void UpdatePuzzle() override;
  void SolvePuzzleSystem() override;

  void ToggleVolumeButton();
  void ToggleChannelButton();
  // One sweep step of this frame.
  void UpdateValueAndState(RadioState& state, float& value) const;
  void CheckForSolve();
  // Bound in the editor.
  void ShowRadioUI(bool show);
  // The radio model waits hidden until the puzzle starts in VR.
  void OnRegister() override;

 private:
  void SetButtons(bool on);
};

}  // namespace Roadmoor
