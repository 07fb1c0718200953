/*
 * Lays pictures out on a circle and turns their root to bring one to the top. All placement
 * derives from currentImage, a fractional position that currentSlide() rounds to a picture index.
 * StartSwapToNext sets up a turn, UpdateSwapping moves currentImage along the curve, and Validate
 * places everything again. The highlight runs apart from this, stepped by the update hub instead
 * of the owner, so it can finish fading after the owner has stopped it.
 */
#include "puzzles/slideviewer/UIViewMasterImageContainer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/updates/Hubs.h"

namespace Roadmoor {

namespace {

// Anchored on a canvas, else in the parent's space (keeping its depth).
void PlaceOnWheel(engine::Node& node, float x, float y) {
  if (auto* rect = node.GetComponent<engine::RectTransform>()) {
    rect->SetAnchoredPosition({x, y});
    return;
  }
  node.SetLocalPosition({x, y, node.localPosition().z});
}

engine::Quaternion AboutViewAxis(float degrees) {
  return glm::angleAxis(glm::radians(degrees), engine::Vector3(0.0f, 0.0f, 1.0f));
}

UpdateAction HighlightAction(UIViewMasterImageContainer* wheel) {
  return UpdateAction(wheel, &UIViewMasterImageContainer::HighlightStep);
}

}  // namespace

int UIViewMasterImageContainer::currentSlide() const { return static_cast<int>(std::lround(currentImage)); }

void UIViewMasterImageContainer::Awake() {
  highlightAlphas.clear();
  highlightAlphas.reserve(elements.size());
  // A picture without a canvas group still gets an empty entry, which keeps highlightAlphas index
  // for index with elements.
  for (const auto& element : elements)
    highlightAlphas.emplace_back(element ? element->GetComponentInChildren<engine::CanvasGroup>(true) : nullptr);
}

void UIViewMasterImageContainer::OnEnable() { Validate(); }

void UIViewMasterImageContainer::OnDisable() {
  if (UpdateManager::IsInstantiated()) UpdateManager::Instance()->onUpdate.Remove(HighlightAction(this));
}

bool UIViewMasterImageContainer::UpdateSwapping() {
  if (!isSwapping) return false;
  swapTime += engine::Time::deltaTime();
  // The curve decides when the turn ends: it must reach 1, and the first value at or above 1
  // finishes the turn, so an overshoot is cut off. From 1 to 2, a progress of 0.25 gives position
  // 1.25.
  const float progress = std::clamp(imageSwapAnim.Evaluate(swapTime), 0.0f, 1.0f);
  currentImage = std::lerp(static_cast<float>(swapPrevImage), static_cast<float>(swapNextImage), progress);
  if (progress >= 1.0f) {
    currentImage = static_cast<float>(swapNextImage);
    isSwapping = false;
  }
  Validate();
  return isSwapping;
}

void UIViewMasterImageContainer::StartSwapToNext() {
  swapTime = 0.0f;
  isSwapping = true;
  swapPrevImage = currentSlide();
  swapNextImage = swapPrevImage + 1;
}

void UIViewMasterImageContainer::Validate() {
  // The root sits one radius below the origin, so the picture at the top of the circle lands on
  // the origin.
  if (engine::Node* root = rootTransform.Get()) PlaceOnWheel(*root, 0.0f, -radius);
  ValidateCurrent();
  const engine::Vector3 up(0.0f, 1.0f, 0.0f);
  for (std::size_t i = 0; i < elements.size(); ++i) {
    engine::Node* picture = elements[i].Get();
    if (!picture) continue;
    const float index = static_cast<float>(i);
    const float a = index * angle;
    const float radians = glm::radians(a);
    // Angles run clockwise from the top, and the root turns counterclockwise to match. With angle
    // 30, picture 2 sits at 60 degrees, and currentImage 2 turns the root by 60 degrees to bring
    // it to the top.
    PlaceOnWheel(*picture, std::sin(radians) * radius, std::cos(radians) * radius);
    // The lean follows the distance from the current position and is full from one picture away.
    // At position 1.25 with angleFix 25, picture 2 leans 18.75 degrees and picture 1 leans -6.25.
    const float tilt = angleFix * std::clamp(index - currentImage, -1.0f, 1.0f);
    // The right-hand rotation applies first: the picture leans about its own vertical axis, then
    // turns by -a, which the root's rotation cancels at the top.
    picture->SetLocalRotation(AboutViewAxis(-a) * glm::angleAxis(glm::radians(tilt), up));
  }
}

void UIViewMasterImageContainer::ValidateCurrent() {
  if (engine::Node* root = rootTransform.Get()) root->SetLocalRotation(AboutViewAxis(currentImage * angle));
}

void UIViewMasterImageContainer::FastForwardToSlide(int slide) {
  // With five pictures, -1 gives position 5, and the swap pair becomes 4 and 5.
  currentImage = slide < 0 ? static_cast<float>(elements.size()) : static_cast<float>(slide);
  swapPrevImage = static_cast<int>(std::lround(currentImage - 1.0f));
  swapNextImage = static_cast<int>(std::lround(currentImage));
  ValidateCurrent();
}

void UIViewMasterImageContainer::StartHighlightingNextSlide() {
  if (isHighlighting || !UpdateManager::IsInstantiated()) return;
  isHighlighting = true;
  const int next = nextSlide();
  targetHighlight = next >= 0 && next < static_cast<int>(highlightAlphas.size())
                        ? highlightAlphas[static_cast<std::size_t>(next)]
                        : engine::Ref<engine::CanvasGroup>();
  fadeToggle = true;
  // A stopped pulse may still be fading out: one step, not two.
  auto& hub = UpdateManager::Instance()->onUpdate;
  hub.Remove(HighlightAction(this));
  hub.Add(HighlightAction(this));
}

void UIViewMasterImageContainer::StopHighlightingNextSlide() {
  fadeToggle = false;
  isHighlighting = false;
}

void UIViewMasterImageContainer::HighlightStep() {
  engine::CanvasGroup* target = targetHighlight.Get();
  if (timeProgress >= fadeSeconds) {
    if (isHighlighting) {
      timeProgress = 0.0f;
      fadeToggle = !fadeToggle;
    } else {
      // A stopped pulse only fades for the rest of its half-period and may not reach zero. Stopped
      // 0.4 s into a 0.5 s fade-in, alpha falls from about 0.8 to 0.6, and this line clears the
      // remainder.
      if (target) target->alpha = 0.0f;
      fadeToggle = false;
      if (UpdateManager::IsInstantiated()) UpdateManager::Instance()->onUpdate.Remove(HighlightAction(this));
      return;
    }
  }
  // The half-periods run on without a target too, so a stopped pulse always leaves the hub.
  const float dt = engine::Time::deltaTime();
  timeProgress += dt;
  if (!target) return;
  // The small addend keeps the divisor above zero when fadeSeconds is 0.
  const float step = dt / (fadeSeconds + 0.001f);
  // A canvas group's alpha stays within 0..1.
  target->alpha = std::clamp(target->alpha + (fadeToggle ? step : -step), 0.0f, 1.0f);
}

}  // namespace Roadmoor
