/*
 * Runs the radio as a series of weather stages, each with its own pair of tuning curves.
 * StartPuzzle only starts the sound and makes the radio clickable; the click leads to
 * enablePuzzle, which shows the controls and wires the buttons. UpdatePuzzle then moves the
 * sweeping value and reports how near it is to the stage's solution. Stopping a sweep calls
 * CheckForSolve, which may advance currentStageIndex, and once that index reaches the size of
 * StormLevels the puzzle is solved.
 */
#include "puzzles/radio/TwisterPuzzle.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "flow/GameManager.h"
#include "interaction/RegisteredInteractable.h"
#include "presentation/audio/SoundEventEmitterExtensions.h"
#include "puzzles/PuzzleOutlets.h"
#include "puzzles/radio/RadioParts.h"
#include "puzzles/radio/RadioSweep.h"
#include "ride/parameters/ParameterAnimator.h"
#include "vr/OXR.h"

namespace Roadmoor {

namespace {
constexpr const char* TWISTER_LOG = "TwisterPuzzle";

void DriveAnimator(const engine::Ref<ParameterAnimator>& animator, float value) {
  if (ParameterAnimator* a = animator.Get()) a->UpdateControlValue(value);
}
}  // namespace

void TwisterPuzzle::StartPuzzle() {
  VolumeState = ChannelState = RadioState::off;
  if (RegisteredInteractable* r = RadioParts::Require(TWISTER_LOG, "Radio", radio)) {
    // The buttons get no listeners yet; that waits for this click.
    r->onClicked.AddListener({this, &TwisterPuzzle::enablePuzzle});
    r->SetIsInteractable(true);
  }
  RadioParts::Require(TWISTER_LOG, "VolumeButton", volumeButton);
  RadioParts::Require(TWISTER_LOG, "ChannelButton", channelButton);
  if (StormLevels.empty()) engine::Log::Error("[TwisterPuzzle] no stages in StormLevels: the first stop solves the puzzle", this);
  RadioParts::CheckParameters(TWISTER_LOG, _radioParamRefs);
  // A single entry that starts at 0; UpdatePuzzle later writes the nearness into it.
  _twisterParamRefs = {AudioParameter{_twisterSoundParam, 0.0f}};
  _actualRadioSoundEmitter = PuzzleOutlets::FindEmitter(_radioSoundEmitter);
  SoundEventEmitterExtensions::TriggerEvent(_actualRadioSoundEmitter.Get(), false, SoundService::EventMode::Play,
                                            _radioSoundEvent, SoundService::ParameterMode::Overwrite,
                                            &_radioParamRefs);
  // Both states are off, so nothing moves: these two calls clamp the starting values and show them
  // on pins, sliders and animators. The sound was triggered before them, so it gets these
  // parameters with the next push.
  UpdateVolume();
  UpdateChannel();
}

void TwisterPuzzle::enablePuzzle() {
  if (RegisteredInteractable* r = radio.Get()) {
    // Removed on the first click, so the controls are not set up and the buttons not wired a
    // second time.
    r->onClicked.RemoveListener({this, &TwisterPuzzle::enablePuzzle});
    r->SetIsInteractable(false);
  }
  for (engine::Node* child : node().children()) child->SetActive(true);
  if (VR::OXR::enabled) {
    RadioParts::SetActive(puzzleModel, true);
    PuzzleOutlets::SendPuzzleEvent("RadioPuzzleMoveToPlayer");
  } else {
    RadioParts::SetActive(radioUI, true);
  }
  // Looked up again now that the child nodes are active, and before SetButtons, which skips a
  // missing button.
  GameManager::TryGetAsset<RegisteredInteractable>("VolumeButton", volumeButton);
  GameManager::TryGetAsset<RegisteredInteractable>("ChannelButton", channelButton);
  SetButtons(true);
}

void TwisterPuzzle::SetButtons(bool on) {
  RadioParts::WireButton(volumeButton.Get(), on, {this, &TwisterPuzzle::ToggleVolumeButton});
  RadioParts::WireButton(channelButton.Get(), on, {this, &TwisterPuzzle::ToggleChannelButton});
}

void TwisterPuzzle::ToggleVolumeButton() {
  RadioState start = RadioSweep::Resume(lastVolumeState);
  if (firstVolumeInteraction) {
    firstVolumeInteraction = false;
    PuzzleOutlets::SendPuzzleEvent("FirstVolumeInteraction");
    // Overrides Resume, which would give decreasing as long as no direction is remembered. The
    // first press therefore moves the value up; later ones go against the direction it last
    // stopped in.
    start = RadioState::increasing;
  }
  // Press returns true only when it stopped a running sweep, so starting one never checks for the
  // solve.
  if (RadioSweep::Press(VolumeState, lastVolumeState, ChannelState, start)) CheckForSolve();
}

void TwisterPuzzle::ToggleChannelButton() {
  RadioState start = RadioSweep::Resume(lastChannelState);
  if (firstChannelInteraction) {
    firstChannelInteraction = false;
    PuzzleOutlets::SendPuzzleEvent("FirstChannelInteraction");
    start = RadioState::increasing;
  }
  if (RadioSweep::Press(ChannelState, lastChannelState, VolumeState, start)) CheckForSolve();
}

void TwisterPuzzle::UpdateValueAndState(RadioState& state, float& value) const {
  RadioSweep::Step(state, value, engine::Time::deltaTime(), SWEEP_TIME);
}

// The channel is kept in the slider's units, and this is the factor between them and 0..1. It
// falls back to 1 without a slider or with a maximum of 0, so UpdateChannel can divide by it.
float TwisterPuzzle::ChannelRange() const {
  const engine::Slider* slider = ChannelSlider.Get();
  return slider && slider->maxValue() != 0.0f ? slider->maxValue() : 1.0f;
}

// Null once the last stage is passed, and from the start when StormLevels is empty; callers have
// to check.
const TwisterPuzzle::TwisterLevels* TwisterPuzzle::CurrentStage() const {
  if (currentStageIndex < 0 || currentStageIndex >= static_cast<int>(StormLevels.size())) return nullptr;
  return &StormLevels[static_cast<std::size_t>(currentStageIndex)];
}

void TwisterPuzzle::UpdateVolume() {
  UpdateValueAndState(VolumeState, currentVolume);
  for (const LanguagePuzzle::Slider3D& pin : volumePins) pin.Lerp(currentVolume);
  if (engine::Slider* slider = VolumeSlider.Get()) slider->SetValue(currentVolume);
  DriveAnimator(volumeAnimator, currentVolume);
  RadioParts::SetParameter(_radioParamRefs, RadioParts::VOLUME_PARAMETER, currentVolume);
}

void TwisterPuzzle::UpdateChannel() {
  const float range = ChannelRange();
  // Step works in 0..1, so the value is scaled down and back: with a slider maximum of 10, a
  // channel of 5 becomes 0.5, and a step to 0.51 gives 5.1. The stage curves are evaluated with
  // the slider-unit value.
  float value = currentChannel / range;
  UpdateValueAndState(ChannelState, value);
  currentChannel = value * range;
  for (const LanguagePuzzle::Slider3D& pin : channelPins) pin.Lerp(currentChannel);
  if (engine::Slider* slider = ChannelSlider.Get()) slider->SetValue(currentChannel);
  DriveAnimator(channelAnimator, currentChannel);
  RadioParts::SetParameter(_radioParamRefs, RadioParts::CHANNEL_PARAMETER, currentChannel);
}

void TwisterPuzzle::UpdatePuzzle() {
  stupidityTimer += engine::Time::deltaTime();
  // Button presses do not reset this timer, but passing a stage does, so hints come to a player
  // who stays on one stage.
  if (stupidityTimer > hintTimeout) {
    stupidityTimer = 0.0f;
    PuzzleOutlets::SendPuzzleEvent(engine::Random::Shared().Range(0, 2) == 0 ? "Hint1" : "Hint2");
  }
  const bool channelSweeps = ChannelState != RadioState::off;
  if (VolumeState != RadioState::off) UpdateVolume();
  if (ChannelState != RadioState::off) UpdateChannel();
  // Stays 0 when there is no current stage or the stage has no solveAnimator.
  float nearness = 0.0f;
  if (const TwisterLevels* stage = CurrentStage(); stage && stage->solveAnimator) {
    // Both curves count half: 0.8 for the channel and 0.4 for the volume give 0.6. This average is
    // only for show; CheckForSolve tests each curve separately.
    nearness = 0.5f * stage->ChannelCurve.Evaluate(currentChannel) + 0.5f * stage->VolumeCurve.Evaluate(currentVolume);
    DriveAnimator(stage->solveAnimator, nearness);
  }
  RadioParts::SetParameter(_radioParamRefs, RadioParts::NOISE_PARAMETER, channelSweeps ? RadioParts::SWEEP_NOISE : 0.0f);
  RadioParts::Push(_actualRadioSoundEmitter.Get(), _radioParamRefs);
  // Index 2 is the third stage, the one at whose start AdvanceStage plays the twister sound, so
  // the nearness is sent just while that stage is being tuned.
  if (currentStageIndex == 2 && !_twisterParamRefs.empty()) {
    _twisterParamRefs[0].value = nearness;
    RadioParts::Push(_twisterSoundEmitter.Get(), _twisterParamRefs);
  }
}

void TwisterPuzzle::CheckForSolve() {
  // Values are judged only at rest, with neither of them sweeping.
  if (VolumeState != RadioState::off || ChannelState != RadioState::off) return;
  const float threshold = AccuracyThreshhold / 100.0f;
  if (const TwisterLevels* stage = CurrentStage(); stage && stage->ChannelCurve.Evaluate(currentChannel) >= threshold &&
                                                    stage->VolumeCurve.Evaluate(currentVolume) >= threshold) {
    // A pass may come below full nearness, for example at 0.9, so the animator is driven to its
    // end before the stage changes.
    DriveAnimator(stage->solveAnimator, 1.0f);
    AdvanceStage();
  }
  // Tested outside the block above, so an empty StormLevels is solved by the first stop. With
  // three stages, passing the third makes the index 3 and solves within the same press.
  if (currentStageIndex >= static_cast<int>(StormLevels.size()) && !IsPuzzleSolved())
    SolvePuzzleSystem();
}

void TwisterPuzzle::AdvanceStage() {
  stupidityTimer = 0.0f;
  ++currentStageIndex;
  // The parameter counts from 1, so reaching index 1 stores 2. It is only stored here; the radio's
  // emitter gets it with UpdatePuzzle's next push.
  RadioParts::SetParameter(_radioParamRefs, RadioParts::STAGE_PARAMETER, static_cast<float>(currentStageIndex + 1));
  RadioParts::Push(_twisterSoundEmitter.Get(), _twisterParamRefs);
  // The index has already been raised, so each case is the stage now beginning; 3 means the third
  // one has just been passed. Higher indexes send no event.
  switch (currentStageIndex) {
    case 1:
      PuzzleOutlets::SendPuzzleEvent("SunnyWeather");
      PuzzleOutlets::SendPuzzleEvent("Weather.Sunny");
      break;
    case 2:
      PuzzleOutlets::SendPuzzleEvent("WindyWeather");
      PuzzleOutlets::SendPuzzleEvent("Weather.Stormy");
      SoundEventEmitterExtensions::PlayEvent(_twisterSoundEmitter.Get(), _twisterSoundEvent);
      break;
    case 3:
      PuzzleOutlets::SendPuzzleEvent("Weather.Twister");
      PuzzleOutlets::SendPuzzleEvent("TwisterWeather");
      break;
    default: break;
  }
}

void TwisterPuzzle::SolvePuzzleSystem() {
  // Not pushed, as the radio's sound is stopped on the next line; this leaves the array without
  // noise.
  RadioParts::SetParameter(_radioParamRefs, RadioParts::NOISE_PARAMETER, 0.0f);
  SoundEventEmitterExtensions::StopEvent(_actualRadioSoundEmitter.Get());
  if (VR::OXR::enabled) PuzzleOutlets::SendPuzzleEvent("RadioPuzzleMoveBack");
  RadioParts::SetActive(radioUI, false);
  SetButtons(false);
  // Together with the listener removed in enablePuzzle this keeps the radio from opening the
  // controls again.
  if (RegisteredInteractable* r = radio.Get()) r->SetIsInteractable(false);
  RegisteredPuzzleSystem::SolvePuzzleSystem();
  // Stopped after the base's solve, so the twister can still be heard while that runs.
  SoundEventEmitterExtensions::StopEvent(_twisterSoundEmitter.Get());
}

void TwisterPuzzle::ToggleTwisterPuzzle() {
  // Flips the first child's own active flag; without children nothing happens.
  if (engine::Node* first = node().childCount() > 0 ? node().GetChild(0) : nullptr) first->SetActive(!first->activeSelf());
}

}  // namespace Roadmoor
