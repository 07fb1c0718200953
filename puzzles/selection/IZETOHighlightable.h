#pragma once
// IZETOHighlightable: a close-up element whose outline highlight other layers (the VR
// pointers) switch, through HighlightEffectHelper::SetHighlighted.
namespace engine {
class HighlightEffect;
}

namespace Roadmoor {

class IZETOHighlightable {
 public:
  virtual ~IZETOHighlightable() = default;
  // The element's outline; null when it has none.
  [[nodiscard]] virtual engine::HighlightEffect* OutlineHighlight() = 0;
};

}  // namespace Roadmoor
