#pragma once
// CloudSaveService ("CloudSaveService"): the cloud copy of the save game and the settling of
// a conflict between it and the local one. Offline in this build: CheckOnlineOffline is
// false, so the save-game service never finds a cloud copy and never asks the player.
//   CheckForDiff  busy and waiting for the player from the prompt's Display until the
//                 answer; then the prompt hides, both flags clear and the callback gets the
//                 answer. Without a prompt it is one error and KEEP_LOCAL at once.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "framework/savegame/SaveGameData.h"
#include "framework/services/AbstractNeedInitService.h"
#include "platform/CloudSavePromptController.h"

namespace Roadmoor {

class CloudSaveService : public Tarnwick::ServiceLoader::AbstractNeedInitService {
 public:
  using Answer = CloudSavePromptController::Answer;

  [[nodiscard]] std::string Name() const override { return "CloudSaveService"; }
  void InitService() override {
    IsOffline = true;
    initFinished.Invoke(this, true);
  }
  void Close() override {}

  [[nodiscard]] bool CheckOnlineOffline() const { return false; }
  // The sign-in listener; nothing to do offline.
  void OnAuthenticationFinished(bool /*success*/) {}
  // No cloud storage exists in this build.
  static void DeleteAllCloudData(bool /*onlyGameCenterMatches*/, bool /*skipSettings*/) {}
  void OnKeyValueStoreChanged(const std::vector<std::string>& /*changedKeys*/) {}

  void CheckForDiff(const Tarnwick::Persistence::SaveGameData& local, const Tarnwick::Persistence::SaveGameData& cloud,
                    Answer onFinishedCallback);

  engine::Ref<CloudSavePromptController> promptController;
  bool IsOffline = false;

  static void Describe(engine::TypeBuilder<CloudSaveService>& t) {
    t.Field("promptController", &CloudSaveService::promptController);
  }
};

}  // namespace Roadmoor
