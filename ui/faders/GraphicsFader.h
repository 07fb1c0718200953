#pragma once
// GraphicsFader: cross-fades lists of graphics (and the target graphics of selectable
// controls) against each other: the fade-in elements from the out-value to the in-value, the
// fade-out elements the other way, over fadeInTime of game time. It then waits fadeInTime
// (in real time and cut short by the skip signal when there is one, else in game time), sets
// every element to its end value, and raises onEnd. A new BeginFade stops the running fade
// without its onEnd.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "framework/events/SimpleSignal.h"

namespace Roadmoor {

class GraphicsFader : public engine::Component {
 public:
  // Restarts the fade; `reverse` swaps the in-value and the out-value. skipSignal may be null.
  void BeginFade(bool reverse, SimpleSignal* skipSignal);

  [[nodiscard]] bool IsFading() const { return isFading_; }

  float fadeInTime = 1.0f;
  float fadeInAlphaValue = 1.0f;
  float fadeOutAlphaValue = 0.0f;
  // An empty list is filled at creation with what the node and its active descendants hold.
  bool autoDetectFadeInGraphics = false;
  bool autoDetectFadeOutGraphics = false;
  bool autoDetectFadeInSelectables = false;
  bool autoDetectFadeOutSelectables = false;
  std::vector<engine::Ref<engine::Graphic>> fadeInGraphics, fadeOutGraphics;
  std::vector<engine::Ref<engine::Selectable>> fadeInSelectables, fadeOutSelectables;
  engine::Event<> onBegin{"GraphicsFader.onBegin"};
  engine::Event<> onEnd{"GraphicsFader.onEnd"};
  SimpleSignal* skipSignal = nullptr;

 protected:
  void Awake() override;

 private:
  engine::Routine Fade(float inValue, float outValue);
  // Calls `f` with every graphic of the list and of the list's selectables.
  template <class F>
  static void ForEachGraphic(const std::vector<engine::Ref<engine::Graphic>>& graphics,
                             const std::vector<engine::Ref<engine::Selectable>>& selectables, bool activeOnly, F&& f);

  bool isFading_ = false;
};

}  // namespace Roadmoor
