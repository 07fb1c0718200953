/*
 * Turns script steps into key changes, queued by frame and handed to the caller's sink when due.
 * Call Play with rising frame numbers: steps that are already overdue are scheduled at the frame
 * given, not at their own.
 */
#include "engine/input/InputFilePlayer.h"

#include <algorithm>

namespace engine {

void InputFilePlayer::Schedule(long frame, KeyCode key, bool down) {
  if (key == KeyCode::None) return;  // the game's keys are not known yet
  // upper_bound lands after entries of the same frame, keeping their order: a new 3 among 3, 3, 5
  // goes in third.
  const auto at = std::upper_bound(pending_.begin(), pending_.end(), frame,
                                   [](long f, const Pending& p) { return f < p.frame; });
  pending_.insert(at, {frame, key, down});
}

bool InputFilePlayer::Play(long frame, const KeySink& keys, const UseSink& use) {
  if (quit_) return false;
  using Kind = InputFile::Kind;
  for (; next_ < script_.steps.size() && script_.steps[next_].frame <= frame; ++next_) {
    const InputFile::Step& step = script_.steps[next_];
    switch (step.kind) {
      case Kind::Down:
        Schedule(frame, step.key, true);
        break;
      case Kind::Up:
        Schedule(frame, step.key, false);
        break;
      case Kind::Press:
        SchedulePress(frame, step.key);
        break;
      case Kind::Choose:
        // Two frames per press leave room for each release. Choice 3 at frame 10 presses next at
        // 10 and 12 and confirm at 14.
        for (int i = 1; i < step.choice; ++i) SchedulePress(frame + 2L * (i - 1), choiceKeys_.next);
        SchedulePress(frame + 2L * (step.choice - 1), choiceKeys_.confirm);
        break;
      case Kind::Use:
        // Keys queued by earlier steps go out first, so the use keeps its place in the file order.
        Flush(frame, keys);
        if (use) use(step);
        break;
      case Kind::Quit:
        quit_ = true;
        break;
    }
    if (quit_) break;
  }
  Flush(frame, keys);
  return !quit_;
}

void InputFilePlayer::Flush(long frame, const KeySink& keys) {
  std::size_t due = 0;
  while (due < pending_.size() && pending_[due].frame <= frame) ++due;
  for (std::size_t i = 0; i < due; ++i)
    if (keys) keys(pending_[i].key, pending_[i].down);
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(due));
}

}  // namespace engine
