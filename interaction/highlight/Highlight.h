#pragma once
// Highlight: makes an object glow while the player aims at it. The interactable calls
// StartHighlight and EndHighlight on hover; the fade runs in Update (frame step 4) by the
// scaled frame time, so it stands still while time is frozen.
//   Start (first frame)  makes the transition of sceneNodeOverride, or of its own node; a
//                        highlight without an asset or an asset without a material logs
//                        one error and never highlights
// Before its first frame StartHighlight and EndHighlight do nothing.
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "interaction/highlight/HighlightAsset.h"

namespace Roadmoor {

class Highlight : public engine::Component {
 public:
  // The fade of one transition. `time` runs from 0 to the asset's duration in the current
  // direction; at rest (nothing shown) it stands at the duration, not fading in.
  class RuntimeTransition {
   public:
    explicit RuntimeTransition(HighlightTransition transition);

    HighlightTransition highlightTransition;
    float time;

    [[nodiscard]] bool isFadingIn() const { return isFadingIn_; }
    // A new direction continues from the amount reached: time := duration - time.
    void SetIsFadingIn(bool value);
    // The asset's duration (assets are read-only, so it is kept at hand).
    [[nodiscard]] float GetDuration() const { return duration_; }
    // One frame of the fade; the material is added when a fade in leaves its start and
    // removed when a fade out reaches its end.
    void UpdateTransition();
    // Removes the material at once and leaves the highlight at rest.
    void Finish();

   private:
    float duration_;
    bool isFadingIn_ = false;
  };

  // Set in the editor.
  std::shared_ptr<HighlightAsset> highlightAsset;
  engine::Ref<engine::Node> sceneNodeOverride;

  // Made in the first frame.
  std::optional<RuntimeTransition> currentTransition;

  void StartHighlight();
  void EndHighlight();

 protected:
  void Start() override;
  void Update() override;

 private:
  // The asset the transition was made from, kept while the transition lives.
  std::shared_ptr<const HighlightAsset> transitionAsset_;
};

}  // namespace Roadmoor
