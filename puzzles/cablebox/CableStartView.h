#pragma once
// CableStartView: a cable start's button in the box, with the frame shown while it is the
// chosen start and the elements showing the start's symbol and colour.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "puzzles/IGenericView.h"
#include "puzzles/cablebox/CableTypeElementViews.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Roadmoor {

class CableStart;

class CableStartView : public engine::Component, public IGenericView<engine::Ref<CableStart>> {
 public:
  // Set in the editor.
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> selectionFrame;
  std::vector<SymbolTypeElementView> symbolTypeViews;
  std::vector<ColorTypeElementView> colorTypeViews;
  engine::Ref<CableStart> _model;

  [[nodiscard]] const engine::Ref<CableStart>& model() const override { return _model; }
  void SetModel(engine::Ref<CableStart> model) override { _model = std::move(model); }
  void UpdateView() override;

  // Chosen: the frame shows and the button cannot be pressed again.
  void SetHighlighted(bool flag);
  void SetInteractable(bool flag);
};

}  // namespace Roadmoor
