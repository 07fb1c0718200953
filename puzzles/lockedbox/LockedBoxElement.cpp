/*
 * Gives drums and bars their shared links to the puzzle, sound and outline, and the test that
 * gates VR actions. Awake makes the links, so it has to run before Initialize, which relies on
 * puzzleSystem.
 */
#include "puzzles/lockedbox/LockedBoxElement.h"

#include "engine/audio/SoundEventEmitter.h"
#include "engine/core/Node.h"
#include "engine/data/SceneManager.h"
#include "engine/render/GlowEffect.h"
#include "engine/render/HighlightEffect.h"
#include "interaction/highlight/HighlightEffectHelper.h"
#include "puzzles/lockedbox/OpenBoxPuzzleSystemV2.h"
#include "vr/OXR.h"

namespace Roadmoor {

void LockedBoxElement::Awake() {
  puzzleSystem = engine::SceneManager::FindObjectOfType<OpenBoxPuzzleSystemV2>();
  soundEmitter = node().GetComponent<engine::audio::SoundEventEmitter>();
  if (!outlineHighlight) outlineHighlight = node().GetComponent<engine::HighlightEffect>();
  // With VR on, the outline is driven by the OnHoverEnter and OnHoverExit overrides of drum and
  // bar, so these listeners are left out.
  if (VR::OXR::enabled) return;
  onHoverEnter.AddListener({this, &LockedBoxElement::OutlineOn});
  onSelectionEnter.AddListener({this, &LockedBoxElement::OutlineOn});
  onHoverExit.AddListener({this, &LockedBoxElement::OutlineOff});
  onSelectionExit.AddListener({this, &LockedBoxElement::OutlineOff});
}

void LockedBoxElement::SetOutline(bool on) { HighlightEffectHelper::SetHighlighted(outlineHighlight.Get(), on); }

void LockedBoxElement::SetGlow(bool on) {
  if (engine::GlowEffect* glow = glowHighlight.Get()) glow->glowing = on;
}

bool LockedBoxElement::MayAct(bool puzzleStarted) const {
  const OpenBoxPuzzleSystemV2* puzzle = puzzleSystem.Get();
  // A missing puzzle counts as a refusal, so callers may use puzzleSystem once this returns true.
  return puzzleStarted && puzzle && !puzzle->IsPuzzleSolved();
}

}  // namespace Roadmoor
