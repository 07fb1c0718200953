#pragma once
// PlayableDirector: plays a timeline. Play builds the director's playable graph (the root,
// then each track's mixer over one playable per clip); Stop destroys it and raises `stopped`.
// A graph destroyed by Stop or by a new timeline first tells every behaviour that it stops.
// Pause and Resume hold and continue it.
// While playing, the director's time advances by the scaled frame time × the root
// playable's speed in this component's Update (frame step 4), then every mixer is processed
// with its clips' weights at that time. At the end of the timeline the wrap mode decides:
// Hold stays on the last frame, Loop starts over, None stops.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/timeline/Playable.h"
#include "engine/timeline/TimelineAsset.h"

namespace engine {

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
  struct TrackMix {
    const TrackAsset* track = nullptr;
    int mixer = 0;  // index of the mixer playable
  };
  void BuildGraph();
  void DestroyGraph();
  void Evaluate(float deltaTime);

  std::shared_ptr<detail::PlayableGraphState> graph_;
  std::vector<TrackMix> mixes_;
  PlayState state_ = PlayState::Paused;
  double time_ = 0.0;
};

}  // namespace engine
