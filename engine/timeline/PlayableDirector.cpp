#include "engine/timeline/PlayableDirector.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Time.h"

namespace engine {

std::shared_ptr<detail::PlayableGraphState> Playable::Checked() const {
  auto graph = graph_.lock();
  if (!graph)
    throw std::logic_error("The Playable is invalid. It has either been Disposed or was never created.");
  return graph;
}

double Playable::GetSpeed() const { return Checked()->rootSpeed; }
void Playable::SetSpeed(double speed) { Checked()->rootSpeed = speed; }

Playable PlayableGraph::GetRootPlayable(int index) const {
  if (index != 0) throw std::out_of_range("Root playable index out of range");
  return Playable(graph_);
}

void PlayableDirector::Play() {
  if (!playableAsset) return;
  if (!graph_) {
    graph_ = std::make_shared<detail::PlayableGraphState>();
    time_ = 0.0;
  }
  state_ = PlayState::Playing;
}

void PlayableDirector::Play(TimelineAssetPtr asset) {
  if (asset != playableAsset) {
    graph_.reset();
    playableAsset = std::move(asset);
  }
  Play();
}

void PlayableDirector::Stop() {
  if (!graph_) return;
  graph_.reset();
  state_ = PlayState::Paused;
  time_ = 0.0;
  stopped.Invoke(*this);
}

void PlayableDirector::Pause() {
  if (graph_) state_ = PlayState::Paused;
}

void PlayableDirector::Resume() {
  if (graph_) state_ = PlayState::Playing;
}

void PlayableDirector::Awake() {
  if (playOnAwake) Play();
}

void PlayableDirector::Update() {
  if (!graph_ || state_ != PlayState::Playing) return;
  time_ += Time::deltaTime() * graph_->rootSpeed;
  const double end = duration();
  if (time_ < end) return;
  switch (extrapolationMode) {
    case DirectorWrapMode::Hold:
      time_ = end;
      break;
    case DirectorWrapMode::Loop:
      time_ = end > 0.0 ? std::fmod(time_, end) : 0.0;
      break;
    case DirectorWrapMode::None:
      Stop();
      break;
  }
}

// The graph goes with the director, so handles taken from it read as invalid.
void PlayableDirector::OnDestroy() { graph_.reset(); }

}  // namespace engine
