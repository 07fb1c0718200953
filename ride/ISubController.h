#pragma once
// ISubController<TConfig, TMaster>: a part of a master controller that knows its owner.
namespace Roadmoor::Car {

template <class TConfig, class TMaster>
class ISubController {
 public:
  virtual ~ISubController() = default;
  // Null until the owner initialises it.
  [[nodiscard]] virtual TMaster* MasterController() const = 0;
};

}  // namespace Roadmoor::Car
