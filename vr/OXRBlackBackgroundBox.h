#pragma once
// OXRBlackBackgroundBox: the black box around the player that isolates the menus and close-up
// views from the world in VR. Show takes a show lock, and the first one fades it in to the
// colour's alpha; Hide releases one lock and fades it out when none is left; HideResetingLock
// drops every lock and fades it out. The box's node deactivates at alpha 0. Fades run on
// unscaled time. Objects handed to AddObject are the ones drawn in front of the box; until
// the engine has renderers and materials the box only keeps that list.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "vr/AlphaFade.h"

namespace Roadmoor::VR {

class OXRBlackBackgroundBox : public engine::Component {
 public:
  // Opaque black.
  void Show(float duration);
  void Show(const engine::Color& color, float duration);
  void Hide(float duration);
  void HideResetingLock(float duration);
  // Nothing when the node was added before.
  void AddObject(engine::Node& node);

  [[nodiscard]] float alpha() const { return fade_.alpha(); }
  [[nodiscard]] int showLocks() const { return showLocks_; }
  [[nodiscard]] const engine::Color& color() const { return color_; }
  [[nodiscard]] const std::vector<engine::Ref<engine::Node>>& addedObjects() const { return addedObjects_; }

 private:
  AlphaFade fade_;
  int showLocks_ = 0;
  engine::Color color_{0, 0, 0, 1};
  std::vector<engine::Ref<engine::Node>> addedObjects_;
};

}  // namespace Roadmoor::VR
