#pragma once
// TimelineAsset: a timeline as a director plays it: a name and a duration in seconds.
// Timelines are shared assets, so code holds them by shared_ptr.
// What this stand-in cannot do: tracks and clips; a timeline here only takes time.
#include <memory>
#include <string>

namespace engine {

struct TimelineAsset {
  std::string name;
  double duration = 0.0;
};

using TimelineAssetPtr = std::shared_ptr<TimelineAsset>;

}  // namespace engine
