/*
 * Runs a timeline through a graph of nodes held in one vector and linked by index. Play builds the
 * graph when there is none, Update moves the time and Evaluate sets the clip weights before
 * calling each mixer. The director owns the graph, while handles hold only weak references and are
 * checked on each use. Behaviours may stop or restart the director from inside a callback, so
 * Evaluate and DestroyGraph keep their own reference to the graph.
 */
#include "engine/timeline/PlayableDirector.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Time.h"

namespace engine {

detail::PlayableNode& Playable::Checked() const {
  auto graph = graph_.lock();
  if (!graph)
    throw std::logic_error("The Playable is invalid. It has either been Disposed or was never created.");
  // The local lock ends on return, so the reference is good only while something else still owns
  // the graph.
  return graph->nodes.at(static_cast<std::size_t>(index_));
}

double Playable::GetSpeed() const { return Checked().speed; }
void Playable::SetSpeed(double speed) { Checked().speed = speed; }
int Playable::GetInputCount() const { return static_cast<int>(Checked().inputs.size()); }
float Playable::GetInputWeight(int input) const {
  // A negative input becomes a huge index in the cast, so at() throws for it too.
  return Checked().weights.at(static_cast<std::size_t>(input));
}
Playable Playable::GetInput(int input) const {
  return Playable(graph_, Checked().inputs.at(static_cast<std::size_t>(input)));
}
PlayableBehaviour* Playable::GetBehaviour() const { return Checked().behaviour.get(); }

Playable PlayableGraph::GetRootPlayable(int index) const {
  if (index != 0) throw std::out_of_range("Root playable index out of range");
  return Playable(graph_, 0);
}

float TimelineClip::WeightAt(double time) const {
  if (time < start || time >= end()) return 0.0f;
  double weight = 1.0;
  // The smaller ease wins where both overlap. A clip from 0 to 2 with an ease in of 0.5 weighs 0.5
  // at time 0.25.
  if (easeInDuration > 0.0) weight = std::min(weight, (time - start) / easeInDuration);
  if (easeOutDuration > 0.0) weight = std::min(weight, (end() - time) / easeOutDuration);
  return static_cast<float>(std::clamp(weight, 0.0, 1.0));
}

void PlayableDirector::BuildGraph() {
  graph_ = std::make_shared<detail::PlayableGraphState>();
  mixes_.clear();
  PlayableGraph graph(graph_);
  for (const auto& track : playableAsset->tracks) {
    if (!track) continue;
    const int count = static_cast<int>(track->clips.size());
    auto mixer = track->CreateTrackMixer(graph, &node(), count);
    // The index is taken after the mixer is created and used instead of a reference, because
    // push_back may move the nodes. Tracks of two and one clips give root 0, mixer 1, clips 2 and
    // 3, mixer 4, clip 5.
    const int mixerIndex = static_cast<int>(graph_->nodes.size());
    graph_->nodes.push_back({std::move(mixer), {}, {}, 1.0});
    for (const TimelineClip& clip : track->clips) {
      auto behaviour = clip.asset ? clip.asset->CreatePlayable(graph, &node()) : nullptr;
      graph_->nodes[static_cast<std::size_t>(mixerIndex)].inputs.push_back(
          static_cast<int>(graph_->nodes.size()));
      graph_->nodes[static_cast<std::size_t>(mixerIndex)].weights.push_back(0.0f);
      // A clip without an asset still gets a node, so input i stays clip i.
      graph_->nodes.push_back({std::move(behaviour), {}, {}, 1.0});
    }
    graph_->nodes.front().inputs.push_back(mixerIndex);
    graph_->nodes.front().weights.push_back(1.0f);
    mixes_.push_back({track.get(), mixerIndex});
  }
}

void PlayableDirector::Evaluate(float deltaTime) {
  // A behaviour may stop the director; the graph it runs in stays until the frame is done.
  const std::shared_ptr<detail::PlayableGraphState> graph = graph_;
  const FrameData info{time_, deltaTime};
  for (const TrackMix& mix : mixes_) {
    auto& mixer = graph->nodes[static_cast<std::size_t>(mix.mixer)];
    // The weights were sized from this clip list when the graph was built, so its length must not
    // change while the graph lives.
    for (std::size_t i = 0; i < mix.track->clips.size(); ++i)
      mixer.weights[i] = mix.track->clips[i].WeightAt(time_);
    if (!mixer.behaviour) continue;
    Playable playable(graph, mix.mixer);
    mixer.behaviour->ProcessFrame(playable, info, nullptr);
    // A stop or restart inside ProcessFrame has changed mixes_, so the loop must not go on.
    if (graph_ != graph) return;
  }
}

void PlayableDirector::Play() {
  if (!playableAsset) return;
  if (!graph_) {
    BuildGraph();
    time_ = 0.0;
  }
  state_ = PlayState::Playing;
}

void PlayableDirector::Play(TimelineAssetPtr asset) {
  if (asset != playableAsset) {
    // Switching timelines tells the behaviours but does not raise stopped, which only Stop does.
    DestroyGraph();
    playableAsset = std::move(asset);
  }
  Play();
}

void PlayableDirector::DestroyGraph() {
  if (!graph_) return;
  // Emptying graph_ first makes a Stop called from OnGraphStop return at once, while the local
  // reference keeps the handles passed below valid.
  const std::shared_ptr<detail::PlayableGraphState> graph = std::move(graph_);
  mixes_.clear();
  for (std::size_t i = 0; i < graph->nodes.size(); ++i)
    if (graph->nodes[i].behaviour) {
      Playable playable(graph, static_cast<int>(i));
      graph->nodes[i].behaviour->OnGraphStop(playable);
    }
}

void PlayableDirector::Stop() {
  if (!graph_) return;
  DestroyGraph();
  state_ = PlayState::Paused;
  time_ = 0.0;
  // Raised last, so a listener sees time 0 and can call Play without its new state being
  // overwritten.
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
  const double speed = graph_->nodes.front().speed;
  const float deltaTime = Time::deltaTime();
  time_ += deltaTime * speed;
  const double end = duration();
  if (time_ >= end) {
    switch (extrapolationMode) {
      case DirectorWrapMode::Hold:
        time_ = end;
        break;
      case DirectorWrapMode::Loop:
        // The overshoot carries over: 4.5 in a timeline of 4 continues at 0.5. A zero length would
        // make fmod give NaN.
        time_ = end > 0.0 ? std::fmod(time_, end) : 0.0;
        break;
      case DirectorWrapMode::None:
        Stop();
        return;
    }
  }
  Evaluate(static_cast<float>(deltaTime * speed));
}

// The graph goes with the director, so handles taken from it read as invalid.
void PlayableDirector::OnDestroy() {
  // Behaviours get no OnGraphStop on this path, and stopped is not raised.
  graph_.reset();
  mixes_.clear();
}

}  // namespace engine
