#pragma once
// TimelineAsset: a timeline as a director plays it, a configuration asset in content: its
// length in seconds and its tracks, each a registered track type with its clips:
//   {"type": "engine.TimelineAsset", "fields": {"duration": 4, "tracks": [
//     {"type": "Roadmoor.SubtitleTrack", "fields": {"clips": [
//       {"start": 0, "duration": 2, "easeInDuration": 0.5, "asset":
//         {"type": "Roadmoor.SubtitleClip", "fields": {"template": {"SubtitleKey": "Ride/Line"}}}}]}}]}}
// A track builds its mixer, a clip's asset the behaviour of each clip; both are registered
// types named by "type" (an unknown one is one error and reads as none). Timelines are
// shared assets, so code holds them by shared_ptr.
// What this stand-in cannot do: animation, audio or activation tracks, blending of clips
// other than through their weights, clip-in, speed changes.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/data/ConfigAsset.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/PolymorphicCodec.h"
#include "engine/data/Reflection.h"
#include "engine/timeline/Playable.h"

namespace engine {

// What a clip plays.
class PlayableAsset {
 public:
  virtual ~PlayableAsset() = default;
  [[nodiscard]] virtual std::shared_ptr<PlayableBehaviour> CreatePlayable(PlayableGraph& graph,
                                                                          Node* owner) = 0;
  // The clip's natural length; 0 when it has none.
  [[nodiscard]] virtual double duration() const { return 0.0; }
};

struct TimelineClip {
  static void Describe(TypeBuilder<TimelineClip>& t) {
    t.Field("start", &TimelineClip::start, 0.0)
        .Field("duration", &TimelineClip::duration, 0.0)
        .Field("easeInDuration", &TimelineClip::easeInDuration, 0.0)
        .Field("easeOutDuration", &TimelineClip::easeOutDuration, 0.0)
        .Field("displayName", &TimelineClip::displayName)
        .Field("asset", &TimelineClip::asset);
  }

  double start = 0.0;
  double duration = 0.0;
  double easeInDuration = 0.0;
  double easeOutDuration = 0.0;
  std::string displayName;  // shown in the editor only
  std::shared_ptr<PlayableAsset> asset;

  [[nodiscard]] double end() const { return start + duration; }
  // 0 outside [start, end), else rising through the ease in and falling through the ease out.
  [[nodiscard]] float WeightAt(double time) const;
};

class TrackAsset {
 public:
  virtual ~TrackAsset() = default;
  // The mixer of the track's clips; null mixes nothing.
  [[nodiscard]] virtual std::shared_ptr<PlayableBehaviour> CreateTrackMixer(PlayableGraph& graph, Node* owner,
                                                                            int inputCount) = 0;
  std::vector<TimelineClip> clips;
};

class TimelineAsset : public ConfigAsset {
 public:
  TimelineAsset() = default;
  TimelineAsset(std::string name, double duration) : name(std::move(name)), duration(duration) {}

  static void Describe(TypeBuilder<TimelineAsset>& t) {
    t.Field("name", &TimelineAsset::name)
        .Field("duration", &TimelineAsset::duration, 0.0)
        .Field("tracks", &TimelineAsset::tracks);
  }

  std::string name;
  double duration = 0.0;
  std::vector<std::shared_ptr<TrackAsset>> tracks;
};

using TimelineAssetPtr = std::shared_ptr<TimelineAsset>;

template <>
struct FieldCodec<std::shared_ptr<TrackAsset>> : PolymorphicCodec<TrackAsset> {};
template <>
struct FieldCodec<std::shared_ptr<PlayableAsset>> : PolymorphicCodec<PlayableAsset> {};

}  // namespace engine
