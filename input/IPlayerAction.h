#pragma once
// IPlayerAction: one logical button of the player, polled once per frame in the per-frame
// work: went down in this frame, held now, went up in this frame.
namespace Roadmoor {

class IPlayerAction {
 public:
  virtual ~IPlayerAction() = default;
  [[nodiscard]] virtual bool WasPressed() const = 0;
  [[nodiscard]] virtual bool IsPressed() const = 0;
  [[nodiscard]] virtual bool WasReleased() const = 0;
  [[nodiscard]] virtual bool IsEnabled() const = 0;
  // At least one binding exists.
  [[nodiscard]] virtual bool HasBindings() const = 0;
};

}  // namespace Roadmoor
