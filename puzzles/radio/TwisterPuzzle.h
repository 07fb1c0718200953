#pragma once
// TwisterPuzzle: three tunings of the car radio in a row, each changing the weather. The
// buttons work as in LanguagePuzzle with a faster sweep; the first press of each button
// sends "FirstVolumeInteraction" or "FirstChannelInteraction" and sweeps up. The puzzle waits
// for a click on the radio before the buttons work, but its hint timer runs from the start:
// every hintTimeout seconds without a tuned stage it sends "Hint1" or "Hint2".
//   StartPuzzle         states off, "Radio", "VolumeButton", "ChannelButton" looked up, the
//                       radio clickable, the radio's event played with its parameters, pins
//                       and sliders placed
//   enablePuzzle        the radio's click: children and the panel or model shown, buttons on
//   UpdatePuzzle        hints; the sweeping value steps; the stage's nearness into its
//                       solveAnimator; noise; parameters pushed; in the last stage the
//                       twister's parameter follows the nearness
//   AdvanceStage        stage 1 sunny, 2 stormy (the twister sound starts), 3 the twister
//   SolvePuzzleSystem   after the last stage: sounds stopped, panel or model put away,
//                       buttons and radio off, the base's solve
// A missing interactable is logged at start and what needs it does nothing; no stages are
// logged once and nothing tunes.
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "presentation/audio/AudioParameter.h"
#include "puzzles/RegisteredPuzzleSystem.h"
#include "puzzles/radio/LanguagePuzzle.h"

namespace engine {
class ParticleSystemRenderer;
namespace audio {
class SoundEventEmitter;
}
}  // namespace engine

namespace Roadmoor {

class ParameterAnimator;
class RegisteredInteractable;

class TwisterPuzzle : public RegisteredPuzzleSystem {
 public:
  static constexpr float SWEEP_TIME = 5.0f;  // seconds from 0 to 1

  enum class RadioState { off = 0, increasing = 1, decreasing = 2 };

  // One stage: where the radio is tuned, and what shows how near it is.
  struct TwisterLevels {
    engine::AnimationCurve ChannelCurve, VolumeCurve;
    engine::Ref<ParameterAnimator> solveAnimator;  // optional
  };

  // Set in the editor.
  std::vector<TwisterLevels> StormLevels;
  float AccuracyThreshhold = 90.0f;  // percent
  float hintTimeout = 30.0f;
  engine::Ref<engine::Slider> VolumeSlider, ChannelSlider;  // the channel runs to ChannelSlider's maximum
  std::vector<LanguagePuzzle::Slider3D> volumePins, channelPins;
  engine::Ref<engine::ParticleSystemRenderer> Clouds;  // not read
  engine::Ref<engine::Node> puzzleModel;
  engine::Ref<ParameterAnimator> volumeAnimator, channelAnimator;  // optional
  engine::Ref<engine::audio::SoundEventEmitter> _twisterSoundEmitter;
  std::string _twisterSoundEvent, _twisterSoundParam;
  std::string _radioSoundEmitter, _radioSoundEvent;
  std::vector<AudioParameter> _radioParamRefs;  // channel, volume, noise, stage
  engine::Ref<engine::Node> radioUI;

  // Run time.
  std::vector<AudioParameter> _twisterParamRefs;
  engine::Ref<engine::audio::SoundEventEmitter> _actualRadioSoundEmitter;
  RadioState VolumeState = RadioState::off, ChannelState = RadioState::off;
  RadioState lastVolumeState = RadioState::off, lastChannelState = RadioState::off;
  engine::Ref<RegisteredInteractable> radio, volumeButton, channelButton;
  int currentStageIndex = 0;
  float currentChannel = 0.5f, currentVolume = 0.5f;
  bool updateMaterials = false;  // not read
  float stupidityTimer = 0.0f;
  bool firstVolumeInteraction = true, firstChannelInteraction = true;

  void StartPuzzle() override;
  void UpdatePuzzle() override;
  void SolvePuzzleSystem() override;

  void enablePuzzle();
  void ToggleVolumeButton();
  void ToggleChannelButton();
  void UpdateValueAndState(RadioState& state, float& value) const;
  void UpdateVolume();
  void UpdateChannel();
  void CheckForSolve();
  void AdvanceStage();
  // Bound in the editor.
  void ToggleTwisterPuzzle();
  void ToggleMaterialsWithAnimation() { updateMaterials = !updateMaterials; }

  // The stage being tuned; null once all are done or when there are none.
  [[nodiscard]] const TwisterLevels* CurrentStage() const;
  // The channel's range; a missing slider or a maximum of 0 counts as 1.
  [[nodiscard]] float ChannelRange() const;

 private:
  void SetButtons(bool on);
};

}  // namespace Roadmoor
