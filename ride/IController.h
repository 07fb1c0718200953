#pragma once
// IController<TConfig>: a master controller as its sub-controllers see it: the
// configuration asset they all read.
namespace Roadmoor::Car {

template <class TConfig>
class IController {
 public:
  virtual ~IController() = default;
  // Null while the editor left it unset.
  [[nodiscard]] virtual TConfig* Config() const = 0;
};

}  // namespace Roadmoor::Car
