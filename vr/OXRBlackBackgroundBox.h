#pragma once
// OXRBlackBackgroundBox: the black box around the player that isolates the menus and close-up
// views from the world in VR. Show fades it in and holds a show lock; HideResetingLock drops
// every lock and fades it out, Hide releases one lock and fades it out once none is held
// (never below none), and the box's node deactivates at alpha 0. Fades run on
// unscaled time. Objects handed to AddObject are the ones drawn in front of the box; until
// the engine has renderers and materials the box only keeps that list.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "vr/AlphaFade.h"

namespace Roadmoor::VR {

class OXRBlackBackgroundBox : public engine::Component {
 public:
  void Show(float duration);
  void Hide(float duration);
  void HideResetingLock(float duration);
  // Nothing when the node was added before.
  void AddObject(engine::Node& node);

  [[nodiscard]] float alpha() const { return fade_.alpha(); }
  [[nodiscard]] int showLocks() const { return showLocks_; }
  [[nodiscard]] const std::vector<engine::Ref<engine::Node>>& addedObjects() const { return addedObjects_; }

 private:
  AlphaFade fade_;
  int showLocks_ = 0;
  std::vector<engine::Ref<engine::Node>> addedObjects_;
};

}  // namespace Roadmoor::VR
