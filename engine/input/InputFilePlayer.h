#pragma once
// InputFilePlayer: plays an input script frame by frame as the keys a person would press.
// A press is down in its frame and up in the next; choosing answer n presses the
// next-answer key n - 1 times, a frame apart, then the confirm key (the panel opens on the
// first answer). A use goes to the caller, who knows what can be used; a quit step ends
// the play. Steps of one frame come out in the order of the file.
#include <functional>
#include <vector>

#include "engine/input/InputFile.h"
#include "engine/input/KeyCode.h"

namespace engine {

class InputFilePlayer {
 public:
  // The keys that move the choice panel's highlight down and confirm it.
  struct ChoiceKeys {
    KeyCode next = KeyCode::None;
    KeyCode confirm = KeyCode::None;
  };
  using KeySink = std::function<void(KeyCode key, bool down)>;
  using UseSink = std::function<void(const InputFile::Step& step)>;

  InputFilePlayer(InputFile script, ChoiceKeys choiceKeys)
      : script_(std::move(script)), choiceKeys_(choiceKeys) {}

  // Taken by the choices played from then on.
  void SetChoiceKeys(ChoiceKeys keys) { choiceKeys_ = keys; }
  // Everything the script does in that frame; false once it has quit.
  bool Play(long frame, const KeySink& keys, const UseSink& use);
  // Every step has been played.
  [[nodiscard]] bool finished() const { return next_ == script_.steps.size() && pending_.empty(); }

 private:
  struct Pending {
    long frame;
    KeyCode key;
    bool down;
  };
  void Schedule(long frame, KeyCode key, bool down);
  // Gives out the keys due by that frame.
  void Flush(long frame, const KeySink& keys);
  void SchedulePress(long frame, KeyCode key) {
    Schedule(frame, key, true);
    Schedule(frame + 1, key, false);
  }

  InputFile script_;
  ChoiceKeys choiceKeys_;
  std::size_t next_ = 0;
  std::vector<Pending> pending_;  // by frame, then in the order scheduled
  bool quit_ = false;
};

}  // namespace engine
