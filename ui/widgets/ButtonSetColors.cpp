/*
 * Turns four pointer events into two flags and picks the tint from them after each event. The
 * flags are independent: a pointer that leaves while pressed keeps the clicked colour, and the
 * release then gives normal. No tint is written before the first event.
 */
#include "ui/widgets/ButtonSetColors.h"

#include "engine/core/Log.h"

void ButtonSetColors::OnPointerDown() {
  Note("OnPointerDown");
  pressing_ = true;
  UpdateColor();
}

void ButtonSetColors::OnPointerUp() {
  Note("OnPointerUp");
  pressing_ = false;
  UpdateColor();
}

void ButtonSetColors::OnPointerEnter() {
  Note("OnPointerEnter");
  hovering_ = true;
  UpdateColor();
}

void ButtonSetColors::OnPointerExit() {
  Note("OnPointerExit");
  hovering_ = false;
  UpdateColor();
}

void ButtonSetColors::Note(const char* event) {
  if (log) engine::Log::Info(event, this);
}

void ButtonSetColors::UpdateColor() {
  auto* b = button.Get();
  auto* graphic = b ? b->targetGraphic.Get() : nullptr;
  // The flags are already updated here, so a graphic set later gets the right colour at the next
  // event.
  if (!graphic) {
    engine::Log::Error("[ButtonSetColors] No button with a target graphic to tint on " + Describe(), this);
    return;
  }
  graphic->color = pressing_ ? clicked : hovering_ ? hover : normal;
}
