/*
 * Fades a box around the camera in and out, with a counter of open Shows deciding when it may go.
 * The first Show moves the choices and hands to the 2D layer and starts the fade in; the Hide that
 * brings the counter to 0 moves them back and starts the fade out. StartFade leads to FadeStep,
 * which writes the alpha into the material and, at alpha 0, switches the renderer's node off and
 * releases the added objects.
 */
#include "vr/OXRBlackBackgroundBox.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "flow/GameManager.h"
#include "framework/logging/CompositeFormat.h"
#include "ui/UIManager.h"
#include "vr/FadeTiming.h"
#include "vr/OXR_Rig.h"

namespace Roadmoor::VR {
namespace {

// A colour as the log lines show it.
std::string ColorText(const engine::Color& c) { return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", c.r, c.g, c.b, c.a); }

}  // namespace

void OXRBlackBackgroundBox::Awake() {
  if (Renderer) {
    const auto own = Renderer->materials();
    material = own.empty() ? nullptr : own.front();
    Renderer->node().SetActive(true);
  } else {
    engine::Log::Error(engine::Component::Describe() + " has no renderer: the box hides nothing");
  }
  if (material) {
    renderQueue = material->renderQueue;
  } else if (Renderer) {
    engine::Log::Error(engine::Component::Describe() + " has no material: the box hides nothing");
  }
  // Counts as a Show like any other, so the box covers the view from creation until a matching
  // Hide.
  Show(material ? material->color : engine::Color(0, 0, 0, 1), 0.0f);
}

void OXRBlackBackgroundBox::Show(const engine::Color& showColor, float duration) {
  engine::Log::Info(Tarnwick::FormatComposite("[BlackBox] Show Color: {0} duration: {1} currentAlpha: {2} ...",
                                              ColorText(showColor), duration, currentAlpha_));
  // While the box is locked, a further Show only raises the counter; its colour and duration are
  // ignored. Show, Show, Hide leaves the counter at 1 and the box visible; one more Hide fades it.
  if (lockCounter_ == 0) {
    MoveLayers(true);
    fadeDuration = duration;
    color = showColor;
    if (Renderer) Renderer->node().SetActive(true);
    // Starting from the current alpha lets a Show during a fade out turn around without a jump.
    StartFade(currentAlpha_, showColor.a);
  }
  ++lockCounter_;
}

void OXRBlackBackgroundBox::Show(float duration) { Show(engine::Color(0, 0, 0, 1), duration); }

void OXRBlackBackgroundBox::Hide(float duration) {
  engine::Log::Info(
      Tarnwick::FormatComposite("[BlackBox] Hide duration: {0} currentAlpha: {1} ...", duration, currentAlpha_));
  // The counter never drops below 0; a Hide without an open Show still goes on and restarts the
  // fade out with its own duration.
  if (lockCounter_ > 0) --lockCounter_;
  if (lockCounter_ > 0) return;
  MoveLayers(false);
  fadeDuration = duration;
  StartFade(currentAlpha_, 0.0f);
}

void OXRBlackBackgroundBox::HideResetingLock(float duration) {
  // With the counter at 0, Hide passes its lock check at once, however many Shows were open.
  lockCounter_ = 0;
  Hide(duration);
}

void OXRBlackBackgroundBox::MoveLayers(bool toFront) {
  if (GameManager::IsInstantiated()) {
    if (auto* ui = GameManager::Instance()->UIManager(); ui && ui->playerChoicesController) {
      if (toFront) ui->playerChoicesController->ChangePlayerChoicesLayer(OXR_Rig::layer2D());
      else ui->playerChoicesController->RevertPlayerChoicesLayer();
    }
  }
  if (toFront) OXR_Rig::HandTo2D();
  else OXR_Rig::HandTo3D();
}

void OXRBlackBackgroundBox::AddObject(engine::Node& sceneNode) {
  const engine::Ref<engine::Node> key(&sceneNode);
  // A node already listed is left alone, so its materials are not recorded twice.
  if (std::any_of(originalRenderQueues_.begin(), originalRenderQueues_.end(),
                  [&](const AddedObject& added) { return added.node == key; }))
    return;
  AddedObject added{key, {}};
  std::vector<engine::Renderer*> renderers;
  sceneNode.GetComponentsInChildren<engine::Renderer>(renderers, true);
  for (engine::Renderer* renderer : renderers) {
    const auto own = renderer->materials();
    for (std::size_t slot = 0; slot < own.size(); ++slot) {
      if (!own[slot]) continue;
      // One above the box's queue, so the object is drawn after the box. Only the renderer's own
      // material changes; the shared one keeps its queue, from which Restore later copies it back.
      own[slot]->renderQueue = renderQueue + 1;
      added.mappings.push_back({renderer->sharedMaterials[slot], own[slot]});
    }
  }
  originalRenderQueues_.push_back(std::move(added));
}

void OXRBlackBackgroundBox::Restore(const AddedObject& added) {
  for (const MaterialMapping& mapping : added.mappings)
    if (mapping.newMaterial && mapping.originalMaterial)
      mapping.newMaterial->renderQueue = mapping.originalMaterial->renderQueue;
}

void OXRBlackBackgroundBox::RemoveObject(engine::Node& sceneNode) {
  const engine::Ref<engine::Node> key(&sceneNode);
  const auto it = std::find_if(originalRenderQueues_.begin(), originalRenderQueues_.end(),
                               [&](const AddedObject& added) { return added.node == key; });
  if (it == originalRenderQueues_.end()) return;
  Restore(*it);
  originalRenderQueues_.erase(it);
}

void OXRBlackBackgroundBox::RemoveObjects() {
  for (const AddedObject& added : originalRenderQueues_) Restore(added);
  originalRenderQueues_.clear();
}

void OXRBlackBackgroundBox::LateUpdate() {
  const engine::Node* camera = activeCamera.Get();
  if (!camera) return;
  const engine::Vector3 target = camera->position();
  // Small camera movements leave the box where it is; beyond the threshold it jumps to the
  // camera's position.
  if (glm::distance(node().position(), target) > FOLLOW_THRESHOLD) node().SetPosition(target);
}

void OXRBlackBackgroundBox::StartFade(float from, float to) {
  // A fade still running would write currentAlpha_ against the new one.
  if (fade_.IsRunning()) StopRoutine(fade_);
  fade_ = {};
  // A box on an inactive node cannot run routines: it runs the fade to its end at once.
  if (!node().activeInHierarchy()) {
    // Elapsed time equal to the duration counts as up, so this single FadeStep sets the final
    // alpha and does the clean-up.
    float elapsed = fadeDuration;
    FadeStep(from, to, elapsed);
    return;
  }
  fade_ = StartRoutine(Fade(from, to));
}

engine::Routine OXRBlackBackgroundBox::Fade(float from, float to) {
  float elapsed = 0.0f;
  while (FadeStep(from, to, elapsed)) co_await engine::NextFrame();
}

// Returns whether the fade needs another step; elapsed belongs to the caller and is advanced here.
bool OXRBlackBackgroundBox::FadeStep(float from, float to, float& elapsed) {
  if (FadeTimeIsUp(elapsed, fadeDuration)) {
    currentAlpha_ = to;
    SetMaterialAlpha();
    // Tests the alpha reached, not who asked: a Show with a fully transparent colour also ends
    // with the node off and the objects released.
    if (currentAlpha_ <= 0.0f) {
      if (Renderer) Renderer->node().SetActive(false);
      RemoveObjects();
    }
    return false;
  }
  elapsed += engine::Time::unscaledDeltaTime();
  // From 0 to 1 over 0.5 seconds, 0.1 seconds in gives 0.2. A long frame can carry elapsed past
  // the duration; the clamp then holds the alpha at its target until the next step finishes the
  // fade.
  currentAlpha_ = from + (to - from) * engine::Clamp01(elapsed / fadeDuration);
  SetMaterialAlpha();
  return true;
}

void OXRBlackBackgroundBox::SetMaterialAlpha() {
  // Red, green and blue come from the last accepted Show, so a fade out keeps that colour.
  if (material) material->color = engine::Color(color.r, color.g, color.b, currentAlpha_);
}

}  // namespace Roadmoor::VR
