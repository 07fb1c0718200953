#pragma once
// PlayableDirector: plays a timeline. Play builds the director's playable graph, Stop
// destroys it (raising `stopped`), Pause and Resume hold and continue it. While playing, the
// director's time advances by the scaled frame time × the root playable's speed in this
// component's Update (frame step 4). At the end of the timeline the wrap mode decides:
// Hold stays on the last frame, Loop starts over, None stops.
// A Playable handle taken from a graph that has since been destroyed throws
// std::logic_error when used, as the platform's invalid playables do.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/timeline/TimelineAsset.h"

namespace engine {

namespace detail {
struct PlayableGraphState {
  double rootSpeed = 1.0;
};
}  // namespace detail

class Playable {
 public:
  [[nodiscard]] bool IsValid() const { return !graph_.expired(); }
  [[nodiscard]] double GetSpeed() const;
  void SetSpeed(double speed);

 private:
  friend class PlayableGraph;
  explicit Playable(std::weak_ptr<detail::PlayableGraphState> graph) : graph_(std::move(graph)) {}
  [[nodiscard]] std::shared_ptr<detail::PlayableGraphState> Checked() const;
  std::weak_ptr<detail::PlayableGraphState> graph_;
};

class PlayableGraph {
 public:
  [[nodiscard]] bool IsValid() const { return !graph_.expired(); }
  // The graph has one root playable, index 0; another index throws std::out_of_range.
  [[nodiscard]] Playable GetRootPlayable(int index) const;

 private:
  friend class PlayableDirector;
  explicit PlayableGraph(std::weak_ptr<detail::PlayableGraphState> graph) : graph_(std::move(graph)) {}
  std::weak_ptr<detail::PlayableGraphState> graph_;
};

enum class PlayState { Paused, Playing };
enum class DirectorWrapMode { Hold, Loop, None };

class PlayableDirector : public Component {
 public:
  TimelineAssetPtr playableAsset;
  DirectorWrapMode extrapolationMode = DirectorWrapMode::Hold;
  bool playOnAwake = true;

  // Plays from the current time (a paused director resumes); without a graph one is built
  // and time starts at 0. Nothing happens without a timeline.
  void Play();
  // Makes the timeline current (a new one starts at 0) and plays it.
  void Play(TimelineAssetPtr asset);
  void Stop();
  void Pause();
  void Resume();

  [[nodiscard]] PlayState state() const { return state_; }
  [[nodiscard]] double time() const { return time_; }
  void SetTime(double time) { time_ = time; }
  [[nodiscard]] double duration() const { return playableAsset ? playableAsset->duration : 0.0; }
  [[nodiscard]] PlayableGraph playableGraph() const { return PlayableGraph(graph_); }

  Event<PlayableDirector&> stopped{"PlayableDirector.stopped"};

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<detail::PlayableGraphState> graph_;
  PlayState state_ = PlayState::Paused;
  double time_ = 0.0;
};

}  // namespace engine
