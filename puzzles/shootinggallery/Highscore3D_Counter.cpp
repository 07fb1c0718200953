/*
 * Moves queued points from scoreToAdd into currentScore a step per frame and writes the result to
 * the text, which stays hidden until AddScore is first called.
 */
#include "puzzles/shootinggallery/Highscore3D_Counter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/text/TextMesh.h"
#include "puzzles/shootinggallery/ScoreCount.h"

namespace Roadmoor {

void Highscore3D_Counter::Awake() {
  staticInstance = this;
  if (engine::text::TextMesh* text = textField.Get()) text->node().SetActive(false);
}

void Highscore3D_Counter::AddScore(int score) {
  if (engine::text::TextMesh* text = textField.Get()) text->node().SetActive(true);
  scoreToAdd += score;
}

void Highscore3D_Counter::Update() {
  // Whole points, never more than are queued: 0.016 s at 1000 per second gives 16, or 10 if 10 are
  // left. The inner max keeps the upper bound from falling below 0.
  const int step = std::clamp(static_cast<int>(std::trunc(engine::Time::deltaTime() * addScorePerSeconds)), 0,
                              std::max(scoreToAdd, 0));
  currentScore += step;
  scoreToAdd -= step;
  ShowText(currentScore);
}

engine::Routine Highscore3D_Counter::CountUp(int score) {
  return CountScoreUp(currentScore, score, countFadeInSeconds, [this](int shown) { ShowText(shown); });
}

void Highscore3D_Counter::ShowText(int value) {
  if (engine::text::TextMesh* text = textField.Get()) text->SetText(std::to_string(value));
}

}  // namespace Roadmoor
