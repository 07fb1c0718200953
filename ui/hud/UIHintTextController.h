#pragma once
// UIHintTextController: the ride's hint panel, two translated lines and a small animation,
// reached through the UIManager. A timed hint counts down on the general hub (frame time)
// and then hides the panel; an untimed hint leaves a running countdown alone, so that
// countdown still hides it. Clearing hides the panel and keeps the countdown's value.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace Tarnwick::Services {
class LocalizationService;
}

namespace Roadmoor::UI {

class UIHintTextController : public engine::Component {
 public:
  // Set in the editor.
  engine::Ref<engine::text::TextMesh> primaryHintText;
  engine::Ref<engine::text::TextMesh> secondaryHintText;
  engine::Ref<engine::CanvasGroup> canvasgroup;
  // One per hint animation.
  std::vector<engine::Ref<engine::Node>> animations;

  void Init();
  // An empty key gives an empty line; the countdown is not touched.
  void DisplayHintText(std::string_view primaryKey, std::string_view secondaryKey);
  // A time of 0 shows the hint with no countdown.
  void DisplayHintText(std::string_view primaryKey, std::string_view secondaryKey, float displayTime);
  void ClearHintText() { SetHintTextAlpha(0); }
  // Only the entry at the index active; an index outside the list leaves none active.
  void SetAnimation(int index);
  void SetHintTextAlpha(float alpha);
  void TranslateText(engine::text::TextMesh* label, std::string_view key);

  [[nodiscard]] bool IsVisible() const { return alpha_ > 0; }
  // The keys and time of the last hint shown (no time for an untimed one), the last index.
  [[nodiscard]] const std::array<std::string, 2>& Keys() const { return keys_; }
  [[nodiscard]] std::optional<float> DisplayDuration() const { return duration_; }
  [[nodiscard]] int Animation() const { return animation_; }
  [[nodiscard]] float timer() const { return timer_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show(std::string_view primaryKey, std::string_view secondaryKey);
  void Countdown();

  Tarnwick::Services::LocalizationService* localizationService = nullptr;
  engine::Ref<engine::Canvas> canvasParent;
  float timer_ = 0.0f;
  float alpha_ = 0.0f;
  bool subscribed_ = false;
  std::array<std::string, 2> keys_;
  std::optional<float> duration_;
  int animation_ = 0;
};

}  // namespace Roadmoor::UI
