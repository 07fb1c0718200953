/*
 * Copies a cable start's symbol and colour into its element views and drives the selection frame
 * and the button in opposite directions.
 */
#include "puzzles/cablebox/CableStartView.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "puzzles/cablebox/CableNode.h"

namespace Roadmoor {

void CableStartView::UpdateView() {
  const CableStart* start = _model.Get();
  if (!start) return;
  for (SymbolTypeElementView& view : symbolTypeViews)
    IGenericViewExtensions::SetAndUpdateView(view, start->cableData.symbolType);
  for (ColorTypeElementView& view : colorTypeViews)
    IGenericViewExtensions::SetAndUpdateView(view, start->cableData.colorType);
}

void CableStartView::SetHighlighted(bool flag) {
  // Unhighlighting enables the button again, so a caller that wants it locked must call
  // SetInteractable(false) afterwards.
  SetInteractable(!flag);
  if (engine::Image* frame = selectionFrame.Get()) frame->node().SetActive(flag);
}

void CableStartView::SetInteractable(bool flag) {
  if (engine::Button* b = button.Get()) b->SetInteractable(flag);
}

}  // namespace Roadmoor
