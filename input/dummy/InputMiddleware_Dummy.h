#pragma once
// InputMiddleware_Dummy: the device layer of a build without input libraries. It accepts
// everything and does nothing: no device is attached and the source stays Unknown.
#include "input/InputMiddleware.h"

namespace Roadmoor {

class InputMiddleware_Dummy : public InputMiddleware {
 public:
  void AddPlayerActionSet(const std::shared_ptr<IPlayerActionSet>&) override {}
  void RemovePlayerActionSet(const std::shared_ptr<IPlayerActionSet>&) override {}
  void EnablePlayerActionSet(const std::shared_ptr<IPlayerActionSet>&, bool) override {}
  void EnableMouse(bool) override {}
  void EnableTouch(bool) override {}
  void EnableNavigation(bool) override {}
  void SetNavigationActions(std::shared_ptr<IPlayerActionTwoAxis>, std::shared_ptr<IPlayerAction>,
                            std::shared_ptr<IPlayerAction>) override {}
  void EnableInputModules(bool) override {}
  [[nodiscard]] bool IsDeviceAttached(std::string_view, bool) const override { return false; }
  [[nodiscard]] std::vector<std::string> EnumerateAllAttachedDevices() const override { return {}; }
  void EnablePauseDuringFocusLoss(bool) override {}
};

}  // namespace Roadmoor
