#pragma once
// OXRBlackBackgroundBox: the box around the head that hides the world in VR while chosen
// objects (the hands, the player-choice panel, inspected items) stay visible in front of it.
// Callers take and release show locks by count; the box is created shown with one lock, so
// it covers the world until the first scene set has loaded. Fades run on unscaled time (a
// paused game still fades), one step per frame from the call on, the first within it, and
// read fadeDuration at every step. A fade that ends at alpha 0 hides the renderer's node
// (the box itself keeps following its camera) and restores every added object.
// Every frame (LateUpdate) the box moves to activeCamera's position once it is more than
// 0.01 m away; it never turns.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/Reflection.h"
#include "engine/render/Renderer.h"

namespace Roadmoor::VR {

class OXRBlackBackgroundBox : public engine::Component {
 public:
  struct MaterialMapping {
    std::shared_ptr<engine::Material> originalMaterial;  // the slot's shared material
    std::shared_ptr<engine::Material> newMaterial;       // the renderer's own, raised copy
  };
  // The objects drawn in front of the box, in the order they were added.
  struct AddedObject {
    engine::Ref<engine::Node> node;
    std::vector<MaterialMapping> mappings;
  };

  static constexpr float DefaultFadeDuration = 0.5f;
  static constexpr float FOLLOW_THRESHOLD = 0.01f;  // metres

  // The box mesh around the head; its node is shown and hidden with the box.
  engine::Ref<engine::Renderer> Renderer;
  std::shared_ptr<engine::Material> material;
  int renderQueue = 0;
  engine::Color color{0, 0, 0, 1};
  float fadeDuration = 0.0f;
  engine::Ref<engine::Node> activeCamera;

  [[nodiscard]] float currentAlpha() const { return currentAlpha_; }
  [[nodiscard]] int LockCounter() const { return lockCounter_; }
  [[nodiscard]] const std::vector<AddedObject>& originalRenderQueues() const { return originalRenderQueues_; }

  // Takes one show lock; the first shows the box in color (opaque black without one).
  void Show(const engine::Color& color, float duration);
  void Show(float duration);
  // Releases one show lock; hides the box at none left (or none held).
  void Hide(float duration);
  void HideResetingLock(float duration);

  // Draws every renderer under the node (inactive ones included) in front of the box;
  // nothing for a node already added.
  void AddObject(engine::Node& sceneNode);
  void RemoveObject(engine::Node& sceneNode);
  void RemoveObjects();
  void SetCameraToFollow(engine::Node* cameraTransform) { activeCamera = cameraTransform; }

  static void Describe(engine::TypeBuilder<OXRBlackBackgroundBox>& t) {
    t.Field("Renderer", &OXRBlackBackgroundBox::Renderer).Field("activeCamera", &OXRBlackBackgroundBox::activeCamera);
  }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void MoveLayers(bool toFront);
  void StartFade(float from, float to);
  engine::Routine Fade(float from, float to);
  // One step of a fade; false once it has ended.
  bool FadeStep(float from, float to, float& elapsed);
  void SetMaterialAlpha();
  static void Restore(const AddedObject& added);

  float currentAlpha_ = 0.0f;
  int lockCounter_ = 0;
  std::vector<AddedObject> originalRenderQueues_;
  engine::RoutineHandle fade_;
};

}  // namespace Roadmoor::VR
