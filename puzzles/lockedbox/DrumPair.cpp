/*
 * Passes a switch on to both drums and the bar of a set. Each reference is checked by itself, so a
 * missing member does not stop the others, and the set's progress flags stay untouched.
 */
#include "puzzles/lockedbox/DrumPair.h"

#include "puzzles/lockedbox/Bar.h"
#include "puzzles/lockedbox/Drum.h"

namespace Roadmoor {

void DrumPair::SetInteractable(bool value) const {
  if (Drum* d = drum1.Get()) d->SetInteractable(value);
  if (Drum* d = drum2.Get()) d->SetInteractable(value);
  if (Bar* b = bar.Get()) b->SetInteractable(value);
}

void DrumPair::SetDrumHighlights(bool value) const {
  if (Drum* d = drum1.Get()) d->SetGlow(value);
  if (Drum* d = drum2.Get()) d->SetGlow(value);
}

void DrumPair::SetBarGlow(bool value) const {
  if (Bar* b = bar.Get()) b->SetGlow(value);
}

}  // namespace Roadmoor
