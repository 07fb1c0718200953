#pragma once
// LockedBoxElement: a drum or bar of the locked box, a close-up selectable. At creation it
// finds the scene's OpenBoxPuzzleSystemV2, takes its own sound emitter and (when none is
// set) its own outline; in the flat game hover and selection switch the outline on and off.
// The glow is the puzzle's hint and pick marker, switched by the puzzle.
#include "engine/core/Ref.h"
#include "puzzles/selection/IZETOHighlightable.h"
#include "puzzles/selection/ZETOSelectable.h"

namespace engine {
class GlowEffect;
class HighlightEffect;
namespace audio {
class SoundEventEmitter;
}
}  // namespace engine

namespace Roadmoor {

class OpenBoxPuzzleSystemV2;

class LockedBoxElement : public ZETOSelectable, public IZETOHighlightable {
 public:
  // Set in the editor.
  engine::Ref<engine::HighlightEffect> outlineHighlight;
  engine::Ref<engine::GlowEffect> glowHighlight;

  engine::Ref<OpenBoxPuzzleSystemV2> puzzleSystem;
  engine::Ref<engine::audio::SoundEventEmitter> soundEmitter;

  engine::HighlightEffect* OutlineHighlight() override { return outlineHighlight.Get(); }
  virtual void Initialize() = 0;

  void SetOutline(bool on);
  void SetGlow(bool on);

 protected:
  void Awake() override;
  // The VR pointer may act: the puzzle started the element and is not solved.
  [[nodiscard]] bool MayAct(bool puzzleStarted) const;

 private:
  void OutlineOn() { SetOutline(true); }
  void OutlineOff() { SetOutline(false); }
};

}  // namespace Roadmoor
