#pragma once
// XboxService ("XboxService"): the console's service. Its persister, controller-lost screen
// and engagement scene set are kept for content; nothing uses them in this build.
#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "flow/scenes/SceneSet.h"
#include "framework/persistence/EachKeyOneFilePersister.h"
#include "framework/services/AbstractNeedInitService.h"

namespace Roadmoor {

class XboxService : public Tarnwick::ServiceLoader::AbstractNeedInitService {
 public:
  [[nodiscard]] std::string Name() const override { return "XboxService"; }
  void InitService() override { initFinished.Invoke(this, true); }
  void Close() override {}

  engine::Ref<Tarnwick::Persistence::EachKeyOneFilePersister> stdPersister;
  engine::Ref<engine::Node> ControllerLostScreen;
  std::shared_ptr<Tarnwick::Services::SceneSet> engagementScreenSceneSet;
  bool userSignedInAndSetup = false;

  static void Describe(engine::TypeBuilder<XboxService>& t) {
    t.Field("stdPersister", &XboxService::stdPersister)
        .Field("ControllerLostScreen", &XboxService::ControllerLostScreen)
        .Field("engagementScreenSceneSet", &XboxService::engagementScreenSceneSet);
  }
};

}  // namespace Roadmoor
