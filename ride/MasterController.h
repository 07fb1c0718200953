#pragma once
// MasterController<TConfig>: a scene component that owns a configuration asset and
// initialises and steps its sub-controllers (see SubController.h).
#include <memory>

#include "engine/core/Component.h"
#include "ride/IController.h"

namespace Roadmoor::Car {

template <class TConfig>
class MasterController : public engine::Component, public IController<TConfig> {
 public:
  [[nodiscard]] TConfig* Config() const override { return _config.get(); }

  // Set in the editor.
  std::shared_ptr<TConfig> _config;
};

}  // namespace Roadmoor::Car
