#pragma once
// SaveIndicatorController: the icon shown whenever the save game is written. A trigger keeps
// it up at least minRotationTime more (a trigger while shown restarts that time); while up
// its rotating part spins about z. It runs on real time, so it also spins and goes away
// while the game's time is frozen.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace Roadmoor::UI {

class SaveIndicatorController : public engine::Component {
 public:
  // Set in the editor.
  engine::Ref<engine::Node> rotatingIcon;
  engine::Ref<engine::Animator> animatedIcon;
  std::string animatedIconState = "SaveIndicator";
  float minRotationTime = 2.0f;
  // Degrees per second.
  float rotationSpeed = 100.0f;
  bool AutoPlay = false;

  void TriggerIndicator();

  [[nodiscard]] bool IsVisible() const { return visible; }
  // Seconds the icon still shows at least.
  [[nodiscard]] float RemainingDisplayTime() const { return rotationTime; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void ShowIcons(bool show);

  float rotationTime = 0.0f;
  bool visible = true;
};

}  // namespace Roadmoor::UI
