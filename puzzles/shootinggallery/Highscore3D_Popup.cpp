/*
 * Writes the points to a text, clears it when showingCounter runs out, and passes the points on
 * from a routine of its own. The counter and the routine both last secondsVisible but run
 * independently.
 */
#include "puzzles/shootinggallery/Highscore3D_Popup.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/text/TextMesh.h"
#include "puzzles/shootinggallery/Highscore3D_Counter.h"
#include "puzzles/shootinggallery/ScoreCount.h"

namespace Roadmoor {

void Highscore3D_Popup::Show(int score) {
  SetText(std::to_string(score));
  showingCounter = secondsVisible;
}

void Highscore3D_Popup::Show(const engine::Vector3& position, int score) {
  node().SetPosition(position);
  Show(score);
  StartRoutine(AddScore(score));
}

engine::Routine Highscore3D_Popup::AddScore(int score) {
  co_await engine::WaitSeconds(secondsVisible);
  // The board is looked up after the wait, so one created in the meantime still gets the points.
  if (Highscore3D_Counter* counter = Highscore3D_Counter::staticInstance.Get()) counter->AddScore(score);
}

engine::Routine Highscore3D_Popup::CountUp(int score) {
  return CountScoreUp(0, score, countFadeInSeconds, [this](int shown) { SetText(std::to_string(shown)); });
}

void Highscore3D_Popup::Update() {
  // An expired counter returns here, so the text is cleared once per showing and a CountUp outside
  // it is left alone.
  if (showingCounter <= 0.0f) return;
  showingCounter -= engine::Time::deltaTime();
  if (showingCounter <= 0.0f) SetText({});
}

void Highscore3D_Popup::SetText(std::string text) {
  if (engine::text::TextMesh* field = textField.Get()) field->SetText(std::move(text));
}

}  // namespace Roadmoor
