#include "platform/CloudSaveService.h"

#include "engine/core/Log.h"

namespace Roadmoor {

void CloudSaveService::CheckForDiff(const Tarnwick::Persistence::SaveGameData& local,
                                    const Tarnwick::Persistence::SaveGameData& cloud, Answer onFinishedCallback) {
  CloudSavePromptController* prompt = promptController.Get();
  if (!prompt) {
    // Nobody can answer: keeping the local save loses nothing of this device's progress.
    engine::Log::Error("[CloudSaveService] No prompt to ask which save to keep: the local save is kept", this);
    if (onFinishedCallback) onFinishedCallback(CloudSaveCheckDiffAnswer::KEEP_LOCAL);
    return;
  }
  SetIsBusy(true);
  isWaitingForUserInput = true;
  const engine::Ref<CloudSaveService> self(this);
  prompt->Display(local, cloud, [self, onFinishedCallback = std::move(onFinishedCallback)](CloudSaveCheckDiffAnswer answer) {
    // The other panel's keep action stays armed until the next Display: one answer per question.
    if (!self || !self->isWaitingForUserInput) return;
    if (CloudSavePromptController* shown = self->promptController.Get()) shown->Hide();
    self->SetIsBusy(false);
    self->isWaitingForUserInput = false;
    if (onFinishedCallback) onFinishedCallback(answer);
  });
}

}  // namespace Roadmoor
