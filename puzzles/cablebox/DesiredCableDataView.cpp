/*
 * Fills two rows of image slots from the lists of wanted colours and symbols. UpdateView runs
 * ShowSlots once per row, with a lambda that looks the listed value up in its table and applies it
 * to the image; both rows share one refused flag.
 */
#include "puzzles/cablebox/DesiredCableDataView.h"

#include "engine/core/Node.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "puzzles/cablebox/CableTypeElementViews.h"
#include "puzzles/cablebox/CableTypeTables.h"

namespace Roadmoor {

namespace {

// Shows the slots for `listed`; `show` fills an active slot's main image.
template <class T, class Show>
void ShowSlots(const std::vector<DesiredCableDataView::ElementReferences>& slots, const std::vector<T>& listed,
               bool isUndesired, Show show) {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const auto& slot = slots[i];
    // With two listed values and four slots, slots 0 and 1 show and 2 and 3 are hidden. Values
    // beyond the last slot are not shown.
    const bool active = i < listed.size();
    if (engine::Node* container = slot.container.Get()) container->SetActive(active);
    // Must come before listed[i] is read, which would be out of range for a hidden slot.
    if (!active) continue;
    if (engine::Image* main = slot.mainImage.Get()) show(*main, listed[i]);
    if (engine::Image* undesired = slot.isUndesiredImage.Get()) undesired->SetEnabled(isUndesired);
  }
}

}  // namespace

void DesiredCableDataView::UpdateView() {
  ShowSlots(colorReferences, _model.colorTypes, _model.isUndesired, [&](engine::Image& image, ColorType color) {
    std::shared_ptr<engine::Material> material;
    // An entry can exist with a null material, so the pointer is tested too before its colour is
    // read.
    if (colorTable && colorTable->TryGetValue(color, material) && material) {
      image.color = material->color;
    } else {
      WarnNoColor(color, colorTable.get());
    }
  });
  ShowSlots(symbolReferences, _model.symbolTypes, _model.isUndesired, [&](engine::Image& image, SymbolType symbol) {
    if (auto sprite = symbolTable ? symbolTable->GetSpriteFor(symbol) : nullptr) {
      image.sprite = std::move(sprite);
    } else {
      WarnNoSymbol(symbol, symbolTable.get());
    }
  });
}

}  // namespace Roadmoor
