#pragma once
// SubController<TConfig, TMaster>: one part of a master controller, a scene component of its
// own. The master calls Init once (which keeps the master, then runs InitSubController),
// UpdateSubController once per step in its list order, and Deinit when it is switched off.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ride/IController.h"
#include "ride/ISubController.h"

namespace Roadmoor::Car {

template <class TConfig, class TMaster>
class SubController : public engine::Component, public ISubController<TConfig, TMaster> {
 public:
  [[nodiscard]] TMaster* MasterController() const override { return master_.Get(); }
  // The master's configuration, asked of the master on every call; null without a master.
  [[nodiscard]] virtual TConfig* Config() const { return master_ ? controller_->Config() : nullptr; }
  virtual void Deinit() {}
  virtual void InitSubController() = 0;
  virtual void UpdateSubController(float /*deltaTime*/) {}

  void Init(TMaster* masterController) {
    master_ = masterController;
    controller_ = masterController;
    InitSubController();
  }

 private:
  engine::Ref<TMaster> master_;
  // The same object as master_, seen as its interface; read only while master_ lives.
  const IController<TConfig>* controller_ = nullptr;
};

}  // namespace Roadmoor::Car
