/*
 * Plays timelines and hands control back when they end. A cutscene stores its callback and starts
 * the director; the stopped event leads through OnDirectorStopped and the video abort to
 * OnFullyStopped, which runs the callback.
 */
#include "interaction/RegisteredDirector.h"

#include <exception>

#include "engine/core/Log.h"

namespace Roadmoor {

void RegisteredDirector::Awake() {
  RegisteredAssetBase::Awake();
  if (!director) director = node().GetComponentInChildren<engine::PlayableDirector>(true);
}

void RegisteredDirector::OnDestroy() {
  // The director may outlive this wrapper; it must not call into a destroyed one.
  if (director)
    director->stopped -=
        engine::Delegate<void(engine::PlayableDirector&)>(this, &RegisteredDirector::OnDirectorStopped);
  RegisteredAssetBase::OnDestroy();
}

void RegisteredDirector::Play(const engine::TimelineAssetPtr& asset) {
  isPlaying = true;
  if (director) director->Play(asset);
}

void RegisteredDirector::PlayCutscene(const engine::TimelineAssetPtr& asset,
                                      engine::Delegate<void()> onFinishedPlaying) {
  if (!director) {
    // Nothing could ever end the cutscene: whoever waits on it goes on at once.
    engine::Log::Error("[RegisteredDirector] " + node().name() + " has no director: the cutscene cannot play", this);
    if (onFinishedPlaying) onFinishedPlaying();
    return;
  }
  // Replaces a callback still waiting from an earlier cutscene; that one no longer runs.
  onFinishedPlayingCallback = std::move(onFinishedPlaying);
  isPlaying = true;
  director->Play(asset);
  const engine::Delegate<void(engine::PlayableDirector&)> handler(this,
                                                                  &RegisteredDirector::OnDirectorStopped);
  // Removing before adding keeps a single subscription however many cutscenes are played.
  director->stopped -= handler;
  director->stopped += handler;
}

void RegisteredDirector::Abort() {
  if (director) director->Stop();
}

void RegisteredDirector::OnDirectorStopped(engine::PlayableDirector& /*stoppedDirector*/) {
  // A further stop without a new Play or PlayCutscene in between is ignored.
  if (!isPlaying) return;
  isPlaying = false;
  // The abort may finish later, when this object is gone; the step tests the Ref before it calls
  // back.
  engine::Ref<RegisteredDirector> self(this);
  auto fullyStopped = [self] {
    if (self) self->OnFullyStopped();
  };
  if (abortVideoPlayback) {
    abortVideoPlayback(fullyStopped);
  } else {
    fullyStopped();
  }
}

void RegisteredDirector::OnFullyStopped() {
  if (!onFinishedPlayingCallback) return;
  // Cleared first: the callback may start the next cutscene.
  const auto callback = std::move(onFinishedPlayingCallback);
  onFinishedPlayingCallback = {};
  callback();
}

void RegisteredDirector::SetRootSpeed(double speed) {
  // A pause or resume outside playback is not remembered for the next Play.
  if (!isPlaying || !director) return;
  try {
    const engine::PlayableGraph graph = director->playableGraph();
    if (graph.IsValid()) graph.GetRootPlayable(0).SetSpeed(speed);
  } catch (const std::exception& e) {
    engine::Log::Error(e.what(), this);
  }
}

}  // namespace Roadmoor
