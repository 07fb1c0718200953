#pragma once
// SoundService_Buses: the audio service's master bus as the pause model and the ride
// clean-up use it: the events playing on it (snapshots among them) and whether the in-game
// buses are paused. Until the audio middleware's stand-in exists these are states kept
// here; that stand-in has no fade-out, so StopAll stops everything at once either way.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace Roadmoor {

class SoundService_Buses {
 public:
  [[nodiscard]] bool InGameBusesPaused() const { return inGamePaused_; }
  void SetInGameBusesPaused(bool paused) { inGamePaused_ = paused; }

  void Start(std::string eventPath) { playing_.push_back(std::move(eventPath)); }
  // Stops the instance of the event started last.
  void Stop(std::string_view eventPath) {
    auto it = std::find(playing_.rbegin(), playing_.rend(), eventPath);
    if (it != playing_.rend()) playing_.erase(std::next(it).base());
  }
  void StopAll(bool /*allowFadeOut*/) { playing_.clear(); }
  [[nodiscard]] bool IsPlaying(std::string_view eventPath) const {
    return std::find(playing_.begin(), playing_.end(), eventPath) != playing_.end();
  }
  [[nodiscard]] const std::vector<std::string>& Playing() const { return playing_; }

 private:
  std::vector<std::string> playing_;
  bool inGamePaused_ = false;
};

}  // namespace Roadmoor
