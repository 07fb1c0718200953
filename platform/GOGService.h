#pragma once
// GOGService: the store's service. Nothing initialises it in this build and no user signs in.
#include <string>

#include "framework/services/AbstractNeedInitService.h"

namespace Roadmoor {

class GOGService : public Tarnwick::ServiceLoader::AbstractNeedInitService {
 public:
  [[nodiscard]] std::string Name() const override { return "GOGService"; }
  void InitService() override { initFinished.Invoke(this, true); }
  void Close() override {}

  [[nodiscard]] bool IsGOGUserSignedIn() const { return false; }

  bool IsGOGInitialized = false;
};

}  // namespace Roadmoor
