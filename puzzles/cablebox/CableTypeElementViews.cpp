/*
 * Looks a symbol or colour up in its authored table and puts the result on an image or a renderer.
 * Each view works from the key last stored in its model, and a failed lookup ends in a warning
 * naming the key and the table.
 */
#include "puzzles/cablebox/CableTypeElementViews.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "puzzles/cablebox/CableTypeTables.h"

namespace Roadmoor {

void WarnNoSymbol(SymbolType symbolType, const SymbolTypeDataTable* table) {
  engine::Log::Warning(fmt::format("[CableBox] No symbol assigned for {} from {}",
                                   ToString(symbolType), TableName(table)));
}

void WarnNoColor(ColorType colorType, const ColorTypeDataTable* table) {
  engine::Log::Warning(
      fmt::format("[CableBox] No entry found for {} in {}", ToString(colorType), TableName(table)));
}

void SymbolTypeElementView::UpdateView() {
  engine::Image* shown = image.Get();
  if (!shown) return;
  // A missing table and a missing sprite both give null here, so they share one warning.
  auto sprite = symbolTable ? symbolTable->GetSpriteFor(_model) : nullptr;
  if (sprite) {
    shown->sprite = std::move(sprite);
  } else {
    WarnNoSymbol(_model, symbolTable.get());
  }
}

void ColorTypeElementView::UpdateView() {
  std::shared_ptr<engine::Material> material;
  if (colorTable && colorTable->TryGetValue(_model, material)) {
    UpdateMaterial(material);
  } else {
    WarnNoColor(_model, colorTable.get());
  }
}

void ColorTypeElementView::UpdateMaterial(const std::shared_ptr<engine::Material>& material) const {
  engine::Renderer* shown = renderer.Get();
  if (!shown) return;
  // The slot count stays as it is; each slot is pointed at the one material passed in.
  for (auto& slot : shown->sharedMaterials) slot = material;
}

}  // namespace Roadmoor
