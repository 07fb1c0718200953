#pragma once
// UIViewMasterImageContainer: the slide viewer's wheel of pictures on a canvas. The pictures
// sit on a circle `angle` degrees apart; the root turns so that picture `currentImage` is at
// the top, and its neighbours lean away by `angleFix`. The wheel has one position past its
// last picture: reaching it (isLastSlide) ends the sequence.
//   Awake       each picture's first canvas group (its own or below) is its highlight
//   OnEnable    Validate
//   OnDisable   the highlight's step leaves the general hub
//   UpdateSwapping  advances a running turn by the frame time along imageSwapAnim
//   Highlight   a pulse of the next picture's canvas group, stepped on the general hub
//               (UpdateManager), half a period each way; a picture without one has none
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace Roadmoor {

class UIViewMasterImageContainer : public engine::Component {
 public:
  // Set in the editor.
  float radius = 0.0f;
  float angle = 0.0f;  // degrees between two pictures
  float currentImage = 0.0f;  // the wheel's position in pictures, fractional during a turn
  float angleFix = 25.0f;     // degrees
  engine::Ref<engine::Node> rootTransform;
  std::vector<engine::Ref<engine::Node>> elements;
  engine::AnimationCurve imageSwapAnim;  // progress of a turn over its time

  // Run time.
  std::vector<engine::Ref<engine::CanvasGroup>> highlightAlphas;
  engine::Ref<engine::CanvasGroup> targetHighlight;
  bool fadeToggle = false;  // fading in
  bool isHighlighting = false;
  float timeProgress = 0.0f;
  float fadeSeconds = 0.5f;
  bool isSwapping = false;
  int swapPrevImage = 0, swapNextImage = 0;
  float swapTime = 0.0f;

  [[nodiscard]] int currentSlide() const;
  [[nodiscard]] int nextSlide() const { return currentSlide() + 1; }
  [[nodiscard]] int lastSlide() const { return static_cast<int>(elements.size()) - 1; }
  // At the position past the last picture.
  [[nodiscard]] bool isLastSlide() const { return currentSlide() == static_cast<int>(elements.size()); }

  // True while a turn runs after this step; the step that ends it lands exactly on the next
  // position and returns false.
  bool UpdateSwapping();
  void StartSwapToNext();
  void StartHighlightingNextSlide();
  // The pulse fades down to the end of its half-period and then stops.
  void StopHighlightingNextSlide();
  void Validate();
  void ValidateCurrent();
  // A negative slide is the end position; nothing turns, only the root is placed.
  void FastForwardToSlide(int slide);

  // The highlight's step on the general hub.
  void HighlightStep();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Roadmoor
