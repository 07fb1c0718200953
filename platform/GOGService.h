#pragma once
// GOGService ("GOGService"): the store's service. Its client credentials are build secrets:
// InitService reads them from the environment variables ROADMOOR_STORE_CLIENT_ID and
// ROADMOOR_STORE_CLIENT_SECRET, never from content, and nothing logs or saves them. Without
// both the store is off (one information line naming the variables). Either way nothing
// initialises the store in this build and no user signs in.
#include <string>

#include "framework/services/AbstractNeedInitService.h"

namespace Roadmoor {

class GOGService : public Tarnwick::ServiceLoader::AbstractNeedInitService {
 public:
  [[nodiscard]] std::string Name() const override { return "GOGService"; }
  void InitService() override;
  void Close() override {}

  [[nodiscard]] bool IsGOGUserSignedIn() const { return false; }

  std::string gogClientID;
  std::string gogClientSecret;
  bool IsGOGInitialized = false;
};

}  // namespace Roadmoor
