#pragma once
// Highscore3D_Popup: the floating number a VR hit shows at its target. It shows the points for
// secondsVisible seconds, then clears its text (the node stays) and hands the points to the
// score board (Highscore3D_Counter::staticInstance); without a board they are dropped.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine::text {
class TextMesh;
}

namespace Roadmoor {

class Highscore3D_Popup : public engine::Component {
 public:
  // Set in the editor.
  engine::Ref<engine::text::TextMesh> textField;
  float countFadeInSeconds = 0.5f;
  float secondsVisible = 3.0f;

  float showingCounter = 0.0f;

  void Show(int score);
  // Moves there, shows the points and hands them to the board secondsVisible seconds later.
  void Show(const engine::Vector3& position, int score);
  engine::Routine AddScore(int score);
  // Counts the shown number from 0 up to `score` over countFadeInSeconds.
  engine::Routine CountUp(int score);

 protected:
  void Awake() override { SetText({}); }
  void Update() override;

 private:
  void SetText(std::string text);
};

}  // namespace Roadmoor
