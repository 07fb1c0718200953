#pragma once
// IScreenTextController: what draws the subtitle line, flat or in the headset. Header-only,
// so the VR layer can implement it without linking the interface library.
namespace engine {
class RectTransform;
}
namespace engine::text {
class TextMesh;
}

namespace Roadmoor {

class UIScalableTextLayoutGroup;

class IScreenTextController {
 public:
  virtual ~IScreenTextController() = default;
  // 0 hides the line.
  virtual void SetScreenTextAlpha(float alpha) = 0;
  // Takes the presenter the platform does not use out of use.
  virtual void Disable() = 0;
  [[nodiscard]] virtual engine::text::TextMesh* textComponent() = 0;
  // Null when the line has none.
  [[nodiscard]] virtual UIScalableTextLayoutGroup* layoutGroup() = 0;
  // Laid out again after the text changed.
  [[nodiscard]] virtual engine::RectTransform* rebuildLayoutTransform() = 0;
};

}  // namespace Roadmoor
