#pragma once
// The small views that show one symbol (an image's sprite from the symbol table) or one
// colour (every material slot of a renderer from the colour table). A symbol or colour the
// table lacks leaves the element as it was, with one warning.
#include <memory>

#include "engine/core/Ref.h"
#include "puzzles/IGenericView.h"
#include "puzzles/cablebox/CableData.h"

namespace engine {
class Image;
class Material;
class Renderer;
}  // namespace engine

namespace Roadmoor {

class SymbolTypeDataTable;
class ColorTypeDataTable;

struct SymbolTypeElementView : IGenericView<SymbolType> {
  engine::Ref<engine::Image> image;
  std::shared_ptr<SymbolTypeDataTable> symbolTable;
  SymbolType _model = SymbolType::None;

  [[nodiscard]] const SymbolType& model() const override { return _model; }
  void SetModel(SymbolType model) override { _model = model; }
  void UpdateView() override;
};

struct ColorTypeElementView : IGenericView<ColorType> {
  engine::Ref<engine::Renderer> renderer;
  std::shared_ptr<ColorTypeDataTable> colorTable;
  ColorType _model = ColorType::None;

  [[nodiscard]] const ColorType& model() const override { return _model; }
  void SetModel(ColorType model) override { _model = model; }
  void UpdateView() override;
  void UpdateMaterial(const std::shared_ptr<engine::Material>& material) const;
};

// The warnings of a missing entry, also given by the end's wanted-cable view.
void WarnNoSymbol(SymbolType symbolType, const SymbolTypeDataTable* table);
void WarnNoColor(ColorType colorType, const ColorTypeDataTable* table);

}  // namespace Roadmoor
