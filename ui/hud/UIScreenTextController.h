#pragma once
// UIScreenTextController: the ride's subtitle line, reached through the UIManager. Until the
// head-up display draws subtitles it keeps the key it was asked to show and for how long,
// with a count of the subtitles shown.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace Roadmoor::UI {

class UIScreenTextController : public engine::Component {
 public:
  void Init() {}
  // Until cleared.
  void DisplayText(std::string_view key) {
    key_.assign(key);
    duration_.reset();
    ++count_;
  }
  // Nothing for a time of 0 or less.
  void DisplayText(std::string_view key, float displayTime) {
    if (displayTime <= 0) return;
    DisplayText(key);
    duration_ = displayTime;
  }
  void ClearScreenText() { key_.clear(); }

  [[nodiscard]] const std::string& Key() const { return key_; }
  // None for a subtitle shown until cleared.
  [[nodiscard]] std::optional<float> Duration() const { return duration_; }
  [[nodiscard]] int Count() const { return count_; }

 private:
  std::string key_;
  std::optional<float> duration_;
  int count_ = 0;
};

}  // namespace Roadmoor::UI
