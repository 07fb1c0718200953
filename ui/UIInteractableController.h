#pragma once
// UIInteractableController: the ride's interactable markers, held by the ride root and the
// user-interface root. Init (from UIManager::Init) installs its two registry callbacks for
// RegisteredInteractable: each registration gets a marker record, each deregistration drops
// the object's record; objects registered before Init get theirs then. The markers that
// read the records come with the user interface.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/UIInteractable.h"

namespace Roadmoor::UI {

class UIInteractableController : public engine::Component {
 public:
  void Init();
  // Refreshes the marker of the interactable; the markers come with the head-up display.
  void UpdateInteractable(RegisteredInteractable& /*interactable*/) {}
  // The marker record of a registered interactable, or null.
  [[nodiscard]] UIInteractable* GetUIInteractableForInteractable(
      const RegisteredInteractable& interactable) const;

 protected:
  void OnDestroy() override;

 private:
  void OnRegistered(engine::Object& asset);
  void OnDeregistered(engine::Object& asset);

  std::vector<std::unique_ptr<UIInteractable>> records_;
};

}  // namespace Roadmoor::UI
