/*
 * Shows, hides and swaps the crosshair with two independent faders: one for the visibility of the
 * whole, one for the change of type, so a swap and a hide can overlap. Both advance in OnUpdate,
 * which runs from the update manager while the component is subscribed; a fade requested while
 * unsubscribed waits until then.
 */
#include "ui/hud/UICrosshairController.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "framework/updates/Hubs.h"
#include "vr/OXR.h"

namespace Roadmoor::UI {

void UICrosshairController::Awake() {
  hideGroupFader.emplace(hideCrosshairCanvasGroup.Get(), fadeSeconds);
  typeGroupFader.emplace(typeCrosshairCanvasGroup.Get(), fadeSeconds);
  currentCrosshair = regularCrosshair;
}

void UICrosshairController::Start() {
  if (!VR::OXR::enabled) return;
  if (auto* canvas = node().GetComponentInParent<engine::Canvas>()) canvas->node().SetActive(false);
}

void UICrosshairController::OnEnable() {
  // If the manager does not exist yet, nothing is subscribed and the next OnEnable tries again.
  if (subscribed_ || !UpdateManager::IsInstantiated()) return;
  UpdateManager::Instance()->onUpdate.Add({this, &UICrosshairController::OnUpdate});
  subscribed_ = true;
}

void UICrosshairController::OnDisable() {
  if (!subscribed_) return;
  subscribed_ = false;
  if (UpdateManager::IsInstantiated()) UpdateManager::Instance()->onUpdate.Remove({this, &UICrosshairController::OnUpdate});
}

void UICrosshairController::OnUpdate() {
  const float deltaTime = engine::Time::deltaTime();
  if (hideGroupFader) hideGroupFader->OnUpdate(deltaTime);
  if (typeGroupFader) typeGroupFader->OnUpdate(deltaTime);
}

void UICrosshairController::DisplayCrosshair() {
  if (hideGroupFader) hideGroupFader->FadeIn(nullptr);
}

void UICrosshairController::HideCrosshair() {
  if (hideGroupFader) hideGroupFader->FadeOut(nullptr);
}

void UICrosshairController::ChangeCrosshair(CrosshairGraphic crosshair) {
  engine::Node* next = nullptr;
  switch (crosshair) {
    case CrosshairGraphic::Regular: next = regularCrosshair.Get(); break;
    case CrosshairGraphic::PlayerChoice: next = playerChoiceCrosshair.Get(); break;
    case CrosshairGraphic::Scarecrow: next = scarecrowCroshair.Get(); break;
    case CrosshairGraphic::ShootingGallery: next = shootingGalleryCrosshair.Get(); break;
  }
  // Kept in a member rather than in the callback, so a second change during the fade-out simply
  // replaces the target and the last request wins.
  pendingCrosshair_ = next;
  // With nothing to fade out, the swap is made at once. A fader without a group would never run
  // its callback, so the swap would not happen.
  if (!currentCrosshair || !typeGroupFader || !typeGroupFader->group) {
    Switch();
    return;
  }
  typeGroupFader->FadeOut([this] { Switch(); });
}

// The pending crosshair may be null, which leaves none active, or the current one, which is
// switched off and on again.
void UICrosshairController::Switch() {
  if (currentCrosshair) currentCrosshair->SetActive(false);
  currentCrosshair = pendingCrosshair_;
  if (currentCrosshair) currentCrosshair->SetActive(true);
  if (!typeGroupFader) return;
  // After a direct swap the alpha may still be 1, so it is set to 0 to give the new crosshair a
  // full fade-in.
  typeGroupFader->ForceSetAlpha(0);
  typeGroupFader->FadeIn(nullptr);
}

}  // namespace Roadmoor::UI
