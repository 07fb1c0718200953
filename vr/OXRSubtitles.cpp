/*
 * Eases an offset node towards a target and the camera's facing, and keeps the canvas node's
 * active state in step with its group's alpha. Start fetches the references from the rig. The font
 * listener is added on enable and removed on disable, while the scene listener lasts from Start to
 * OnDestroy. Hiding the canvas must also set the alpha to zero, because Update derives the active
 * state from it and would switch the node back on.
 */
#include "vr/OXRSubtitles.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/data/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/services/ServiceLocator.h"
#include "framework/settings/SettingsData.h"
#include "framework/settings/SettingsService.h"
#include "vr/OXR_Rig.h"
#include "vr/VR_SubtitlesReferenceHolder.h"

namespace Roadmoor {

void OXRSubtitles::OnEnable() {
  if (!Tarnwick::Services::ServiceLocator::IsInstantiated()) return;
  if (!setData)
    if (auto* service = Tarnwick::Services::ServiceLocator::Instance()->GetService<Tarnwick::Persistence::SettingsService>())
      setData = service->Settings();
  // fontSource_ is the object actually listened to, so a repeated enable adds no second listener,
  // and a replaced setData moves the listener over.
  if (setData && fontSource_ != setData) {
    StopListeningToFonts();
    fontSource_ = setData;
    fontSource_->OnApplyFontSettings.AddListener({this, &OXRSubtitles::OnFontScaleChanged});
  }
}

void OXRSubtitles::OnDisable() { StopListeningToFonts(); }

void OXRSubtitles::StopListeningToFonts() {
  // Removes from fontSource_ rather than setData, which is public and may have been replaced since
  // the listener was added.
  if (fontSource_) fontSource_->OnApplyFontSettings.RemoveListener({this, &OXRSubtitles::OnFontScaleChanged});
  fontSource_ = nullptr;
}

void OXRSubtitles::Start() {
  AssignReferences();
  if (text) {
    engine::SceneManager::sceneLoaded.AddListener({this, &OXRSubtitles::OnSceneLoaded});
    listensToScenes_ = true;
    // Must be read before the scale is applied below. Each later scale multiplies this size and
    // not the current one: size 10 scaled by 1.5 and then by 2 gives 15 and then 20, not 30.
    originalTextSize = text->fontSize;
  }
  if (setData) {
    OnFontScaleChanged(setData->fontSettings.FontScaleAdjustment());
    node().SetActive(setData->languageSettings.subtitlesOn);
  }
}

void OXRSubtitles::OnDestroy() {
  // The scene-loaded event is static: it would otherwise call a destroyed component.
  if (listensToScenes_) engine::SceneManager::sceneLoaded.RemoveListener({this, &OXRSubtitles::OnSceneLoaded});
  listensToScenes_ = false;
  StopListeningToFonts();
}

void OXRSubtitles::AssignReferences() {
  VR::OXR_Rig* rig = VR::OXR_Rig::staticRig.Get();
  auto* holder = rig ? rig->GetComponent<VR_SubtitlesReferenceHolder>() : nullptr;
  // With no rig or no holder, the references keep the values they already had.
  if (!holder) return;
  subtitlesTarget = holder->subtitlesTarget;
  cameraTransf = holder->mainCamera ? &holder->mainCamera->node() : nullptr;
  subtitleCanvas = node().GetComponentInChildren<engine::Canvas>(true);
  if (auto* canvas = subtitleCanvas.Get()) {
    canvas->worldCamera = rig->staticUICamera;
    canvasGroup = canvas->GetComponent<engine::CanvasGroup>();
  }
}

void OXRSubtitles::Update() {
  engine::Node* offset = offsetTransform.Get();
  engine::Node* target = subtitlesTarget.Get();
  engine::Node* head = cameraTransf.Get();
  if (shouldFollowSmoothly && target && head && offset) {
    const float dt = engine::Time::deltaTime();
    const engine::Quaternion facing = engine::QuaternionEuler(head->eulerAngles() + angleOffset);
    // Each frame covers a share of the remaining turn: at speed 7 and a 0.02 s frame, 0.14 of it.
    // The clamp makes a very long frame land on the goal instead of overshooting.
    offset->SetRotation(glm::slerp(offset->rotation(), facing, engine::Clamp01(subtitlesRotationSpeed * dt)));
    // The curve is read at the distance between target and head, not at how far the offset node
    // lags behind.
    const float speed = speedVariationCurve.Evaluate(glm::distance(target->position(), head->position()));
    offset->SetPosition(glm::mix(offset->position(), target->position(), engine::Clamp01(speed * dt)));
  }
  if (text && subtitleCanvas && canvasGroup) {
    engine::Node& canvasNode = subtitleCanvas->node();
    const bool shown = canvasGroup->alpha > 0.0f;
    // SetActive is called only when the state differs, so a steady alpha causes no repeated
    // activation.
    if (canvasNode.activeSelf() != shown) canvasNode.SetActive(shown);
  }
}

void OXRSubtitles::ActivateCanvas() {
  if (subtitleCanvas) subtitleCanvas->node().SetActive(true);
  if (canvasGroup) canvasGroup->alpha = 1.0f;
}

void OXRSubtitles::DeactivateCanvas() {
  if (subtitleCanvas) subtitleCanvas->node().SetActive(false);
  if (canvasGroup) canvasGroup->alpha = 0.0f;
}

void OXRSubtitles::OnFontScaleChanged(float scale) {
  if (text) text->fontSize = originalTextSize * scale;
}

void OXRSubtitles::OnSceneLoaded(engine::Scene&, engine::LoadSceneMode) { DeactivateCanvas(); }

void OXRSubtitles::OnPause() { DeactivateCanvas(); }

void OXRSubtitles::OnResume() {
  if (text && text->color.a != 0.0f) ActivateCanvas();
}

}  // namespace Roadmoor
