#pragma once
// Highscore3D_Counter: the VR score board. Points handed to it are added to its score a
// little each frame (addScorePerSeconds, whole points), so the number counts up.
// The one made last is staticInstance; the score popups hand their points to it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine::text {
class TextMesh;
}

namespace Roadmoor {

class Highscore3D_Counter : public engine::Component {
 public:
  static inline engine::Ref<Highscore3D_Counter> staticInstance;

  // Set in the editor.
  engine::Ref<engine::text::TextMesh> textField;
  float addScorePerSeconds = 1000.0f;
  float countFadeInSeconds = 0.5f;

  int currentScore = 0;
  int scoreToAdd = 0;

  // Shows the board and queues the points.
  void AddScore(int score);
  // Counts the shown number from the score up by `score` over countFadeInSeconds.
  engine::Routine CountUp(int score);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void ShowText(int value);
};

}  // namespace Roadmoor
