#pragma once
// DesiredCableDataView: what an end wants, as a row of colour slots and a row of symbol
// slots. Slot i shows the i-th listed colour (symbol) and is hidden past the list; its
// second image marks a refused one.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "puzzles/IGenericView.h"
#include "puzzles/cablebox/CableData.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace Roadmoor {

class ColorTypeDataTable;
class SymbolTypeDataTable;

class DesiredCableDataView : public engine::Component, public IGenericView<DesiredCableData> {
 public:
  struct ElementReferences {
    engine::Ref<engine::Node> container;
    engine::Ref<engine::Image> mainImage;
    engine::Ref<engine::Image> isUndesiredImage;
  };

  // Set in the editor.
  std::vector<ElementReferences> colorReferences;
  std::vector<ElementReferences> symbolReferences;
  std::shared_ptr<SymbolTypeDataTable> symbolTable;
  std::shared_ptr<ColorTypeDataTable> colorTable;
  DesiredCableData _model;

  [[nodiscard]] const DesiredCableData& model() const override { return _model; }
  void SetModel(DesiredCableData model) override { _model = std::move(model); }
  // A listed symbol or colour the table lacks leaves its image as it was, with a warning.
  void UpdateView() override;
};

}  // namespace Roadmoor
