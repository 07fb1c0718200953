/*
 * Tunes the car radio by stopping two sweeping values at the right moment. The button handlers
 * change the states through RadioSweep::Press, UpdatePuzzle moves the sweeping value and shows it
 * on pins, panel and sound, and CheckForSolve runs only when a press stops a sweep. Volume and
 * channel stay where they were stopped, so they can be tuned one after the other. Sound parameters
 * are collected in RadioParanRefs and reach the emitter with RadioParts::Push.
 */
#include "puzzles/radio/LanguagePuzzle.h"

#include <glm/common.hpp>

#include "engine/audio/SoundEventEmitter.h"
#include "engine/core/Time.h"
#include "interaction/RegisteredInteractable.h"
#include "puzzles/PuzzleOutlets.h"
#include "puzzles/radio/RadioParts.h"
#include "puzzles/radio/RadioSweep.h"
#include "vr/OXR.h"
#include "vr/OXRBlackBackgroundBox.h"

namespace Roadmoor {

namespace {
constexpr const char* LANGUAGE_LOG = "LanguagePuzzle";
}  // namespace

void LanguagePuzzle::Slider3D::Lerp(float t) const {
  engine::Node* pin = Pin.Get();
  const engine::Node* left = LeftEnd.Get();
  const engine::Node* right = RightEnd.Get();
  // A pin with a missing node or end is left where it is.
  if (!pin || !left || !right) return;
  pin->SetLocalPosition(glm::mix(left->localPosition(), right->localPosition(), glm::clamp(t, 0.0f, 1.0f)));
}

void LanguagePuzzle::OnRegister() { RadioParts::SetActive(placeholderModel, false); }

void LanguagePuzzle::StartPuzzle() {
  if (VR::OXR::enabled) {
    RadioParts::SetActive(placeholderModel, true);
    if (VR::OXRBlackBackgroundBox* box = RadioParts::Backdrop()) {
      if (engine::Node* model = placeholderModel.Get()) box->AddObject(*model);
      box->Show(fadeColor, BACKDROP_FADE);
    }
    PuzzleOutlets::SendPuzzleEvent("RadioPuzzleMoveToPlayer");
  } else {
    RadioParts::SetActive(radioUIObject, true);
  }
  // Only the states are reset; the current values and the remembered directions are kept.
  VolumeState = ChannelState = RadioState::off;
  RadioParts::Require(LANGUAGE_LOG, "Radio", radio);
  RadioParts::Require(LANGUAGE_LOG, "VolumeButton", volumeButton);
  RadioParts::Require(LANGUAGE_LOG, "ChannelButton", channelButton);
  RadioParts::CheckParameters(LANGUAGE_LOG, RadioParanRefs);
  RadioParts::SetParameter(RadioParanRefs, RadioParts::STAGE_PARAMETER, 1.0f);
  _actualRadioSoundEmitter = PuzzleOutlets::FindEmitter(RadioSoundEventEmitter);
  RadioParts::Push(_actualRadioSoundEmitter.Get(), RadioParanRefs);
  // Needs the look-ups above: a button not found by then is skipped and gets no listener.
  SetButtons(true);
  if (RegisteredInteractable* r = radio.Get()) r->SetIsInteractable(false);
}

void LanguagePuzzle::SetButtons(bool on) {
  RadioParts::WireButton(volumeButton.Get(), on, {this, &LanguagePuzzle::ToggleVolumeButton});
  RadioParts::WireButton(channelButton.Get(), on, {this, &LanguagePuzzle::ToggleChannelButton});
}

// With nothing remembered yet, Resume gives decreasing, so the first press sends the volume down
// from its initial 0.5; it reaches 0 after 5 s and turns. A press that starts the volume also
// halts a channel sweep, without a check for the solve.
void LanguagePuzzle::ToggleVolumeButton() {
  if (RadioSweep::Press(VolumeState, lastVolumeState, ChannelState, RadioSweep::Resume(lastVolumeState)))
    CheckForSolve();
}

void LanguagePuzzle::ToggleChannelButton() {
  if (RadioSweep::Press(ChannelState, lastChannelState, VolumeState, RadioSweep::Resume(lastChannelState)))
    CheckForSolve();
}

// At 0.02 s per frame and a SWEEP_TIME of 10 s the value moves by 0.002.
void LanguagePuzzle::UpdateValueAndState(RadioState& state, float& value) const {
  RadioSweep::Step(state, value, engine::Time::deltaTime(), SWEEP_TIME);
}

void LanguagePuzzle::UpdatePuzzle() {
  animationTimer += engine::Time::deltaTime();
  // Counts whether or not anything sweeps, and restarts from 0, dropping what ran over the
  // timeout.
  if (animationTimer >= animationTimeOut) {
    PuzzleOutlets::SendPuzzleEvent("PlaySingingAnimation");
    animationTimer = 0.0f;
  }
  const bool channelSweeps = ChannelState != RadioState::off;
  // At most one of the two blocks runs in a frame, because Press switches the other state off when
  // it starts one. A step may reverse the direction but never sets a state to off.
  if (VolumeState != RadioState::off) {
    UpdateValueAndState(VolumeState, currentVolume);
    for (const Slider3D& pin : volumePins) pin.Lerp(currentVolume);
    if (RadioSlider* slider = volumeSlider.Get()) slider->UpdateHandlePosition(currentVolume);
    RadioParts::SetParameter(RadioParanRefs, RadioParts::VOLUME_PARAMETER, currentVolume);
  }
  if (ChannelState != RadioState::off) {
    UpdateValueAndState(ChannelState, currentChannel);
    for (const Slider3D& pin : channelPins) pin.Lerp(currentChannel);
    if (RadioSlider* slider = channelSlider.Get()) slider->UpdateHandlePosition(currentChannel);
    RadioParts::SetParameter(RadioParanRefs, RadioParts::CHANNEL_PARAMETER, currentChannel);
  }
  // Only a channel sweep makes noise; while the volume sweeps, or nothing does, the parameter goes
  // back to 0.
  RadioParts::SetParameter(RadioParanRefs, RadioParts::NOISE_PARAMETER, channelSweeps ? RadioParts::SWEEP_NOISE : 0.0f);
  RadioParts::Push(_actualRadioSoundEmitter.Get(), RadioParanRefs);
}

void LanguagePuzzle::CheckForSolve() {
  // At the default 90 each curve has to give at least 0.9 by itself: 1.0 for the volume does not
  // make up for 0.8 for the channel.
  const float threshold = AccuracyThreshhold / 100.0f;
  if (VolumeCurve.Evaluate(currentVolume) >= threshold && ChannelCurve.Evaluate(currentChannel) >= threshold)
    SolvePuzzleSystem();
}

void LanguagePuzzle::SolvePuzzleSystem() {
  RadioParts::SetParameter(RadioParanRefs, RadioParts::NOISE_PARAMETER, 0.0f);
  // Pushed here as well, so that clearing the noise does not depend on another UpdatePuzzle.
  RadioParts::Push(_actualRadioSoundEmitter.Get(), RadioParanRefs);
  RadioParts::SetActive(radioUIObject, false);
  if (VR::OXR::enabled) {
    if (VR::OXRBlackBackgroundBox* box = RadioParts::Backdrop()) box->Hide(BACKDROP_FADE);
    PuzzleOutlets::SendPuzzleEvent("RadioPuzzleMoveBack");
  }
  SetButtons(false);
  if (RegisteredInteractable* r = radio.Get()) {
    // Fires the radio's click listeners although the player cannot click it now. It is made
    // unusable afterwards, so that holds even if a listener turned it on.
    r->onClicked.Invoke();
    r->SetIsInteractable(false);
  }
  RegisteredPuzzleSystem::SolvePuzzleSystem();
}

void LanguagePuzzle::ShowRadioUI(bool show) { RadioParts::SetActive(radioUIObject, show); }

}  // namespace Roadmoor
