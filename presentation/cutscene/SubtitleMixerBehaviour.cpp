/*
 * Picks the subtitle input with the greatest weight and tells the ride's UI only when that choice
 * changes.
 */
#include "presentation/cutscene/SubtitleMixerBehaviour.h"

#include "engine/app/Application.h"
#include "flow/GameManager.h"
#include "ui/UIManager.h"

namespace Roadmoor {

void SubtitleMixerBehaviour::ProcessFrame(engine::Playable& playable, const engine::FrameData& /*info*/,
                                          void* /*playerData*/) {
  SubtitleBehaviour* chosen = nullptr;
  float best = 0.0f;
  for (int i = 0; i < playable.GetInputCount(); ++i) {
    const float weight = playable.GetInputWeight(i);
    // The strict comparison keeps the earlier of equals: weights 0.3, 0.7, 0.7 choose the second
    // input, and all zeros choose none.
    if (weight > 0.0f && weight > best) {
      best = weight;
      chosen = playable.GetInput(i).GetBehaviour<SubtitleBehaviour>();
    }
  }
  if (!engine::Application::isPlaying() || chosen == currentBehaviour) return;
  UIManager* ui = GameManager::IsInstantiated() ? GameManager::Instance()->UIManager() : nullptr;
  if (currentBehaviour && ui) ui->ClearScreenText();
  // Recorded even without a UI, so a line chosen then is not shown later when a UI appears.
  currentBehaviour = chosen;
  if (currentBehaviour && ui) ui->DisplayScreenText(currentBehaviour->SubtitleKey);
}

}  // namespace Roadmoor
