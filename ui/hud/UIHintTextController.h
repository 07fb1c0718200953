#pragma once
// UIHintTextController: the ride's hint panel, reached through the UIManager. Until the
// head-up display draws it, it keeps its two keys, its time and its animation index.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace Roadmoor::UI {

class UIHintTextController : public engine::Component {
 public:
  void Init() {}
  // Until hidden or replaced.
  void DisplayHintText(std::string_view primaryKey, std::string_view secondaryKey) {
    visible_ = true;
    keys_ = {std::string(primaryKey), std::string(secondaryKey)};
    duration_.reset();
  }
  void DisplayHintText(std::string_view primaryKey, std::string_view secondaryKey, float displayDuration) {
    DisplayHintText(primaryKey, secondaryKey);
    duration_ = displayDuration;
  }
  void ClearHintText() { visible_ = false; }
  // The index of the only hint animation active.
  void SetAnimation(int indexOfAnimation) { animation_ = indexOfAnimation; }

  [[nodiscard]] bool IsVisible() const { return visible_; }
  [[nodiscard]] const std::array<std::string, 2>& Keys() const { return keys_; }
  // None for a hint shown without a time.
  [[nodiscard]] std::optional<float> DisplayDuration() const { return duration_; }
  [[nodiscard]] int Animation() const { return animation_; }

 private:
  bool visible_ = false;
  std::array<std::string, 2> keys_;
  std::optional<float> duration_;
  int animation_ = 0;
};

}  // namespace Roadmoor::UI
