#pragma once
// CloudSaveService: the cloud copy of the save game. Offline in this build: it never finds a
// cloud copy, so it never asks the player to choose.
#include <string>

#include "framework/services/AbstractNeedInitService.h"

namespace Roadmoor {

class CloudSaveService : public Tarnwick::ServiceLoader::AbstractNeedInitService {
 public:
  [[nodiscard]] std::string Name() const override { return "CloudSaveService"; }
  void InitService() override {
    IsOffline = true;
    initFinished.Invoke(this, true);
  }
  void Close() override {}

  [[nodiscard]] bool CheckOnlineOffline() const { return false; }
  // The sign-in listener; nothing to do offline.
  void OnAuthenticationFinished(bool /*success*/) {}

  bool IsOffline = false;
};

}  // namespace Roadmoor
