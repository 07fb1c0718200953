/*
 * Moves existing canvases under this node and turns them into curved world-space ones. Setup picks
 * a root, by flagged lookup or from targetCanvas, reparents it and hands the canvases below it to
 * Rehost, which sets camera, sorting, layer and layout and then calls SetupCanvas for the curve
 * and the input. canvasReference serves as the layout template and is switched off once the work
 * is done.
 */
#include "vr/OXR_Canvas.h"

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/CurvedUISettings.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameManager.h"
#include "interaction/RegisteredTransform.h"
#include "vr/OXR_Rig.h"
#include "vr/OXR_Utils.h"

namespace Roadmoor::VR {
namespace {

constexpr float CURVE_ANGLE = 40.0f;
// The flat game's layout size.
constexpr engine::Vector2 FLAT_SCREEN_SIZE{1920.0f, 1080.0f};

void SetNodeActive(const engine::Ref<engine::Canvas>& canvas, bool active) {
  if (engine::Canvas* c = canvas.Get()) c->node().SetActive(active);
}

}  // namespace

engine::Node* OXR_Canvas::FindRoot(bool& flagged) const {
  // Tells Setup that a lookup was asked for even if it finds nothing, so a null result ends the
  // set-up instead of falling back to targetCanvas.
  flagged = useRegisteredTransform || useTransformReference;
  // The registered name wins when both flags are set. Without a game manager the search goes on to
  // transformReference, provided its flag is set too.
  if (useRegisteredTransform && GameManager::IsInstantiated()) {
    const engine::Ref<RegisteredTransform> registered = GameManager::FindAsset<RegisteredTransform>(transformName);
    return registered ? &registered->self() : nullptr;
  }
  if (useTransformReference) return transformReference.Get();
  return nullptr;
}

void OXR_Canvas::Setup() {
  SetNodeActive(canvasReference, true);
  bool flagged = false;
  engine::Node* root = FindRoot(flagged);
  if (flagged) {
    if (!root) return;
    root->SetParent(&node(), false);
    root->SetLocalPosition(engine::Vector3(0.0f));
    root->SetLocalRotation(engine::QuaternionIdentity());
    root->SetLocalScale(engine::Vector3(1.0f));
  } else if (engine::Canvas* target = targetCanvas.Get()) {
    root = &target->node();
    // Reparenting with the world pose kept rewrites the local scale, so it is saved and put back.
    // A canvas at 0.5 under an unscaled parent would become 0.25 under a parent scaled by 2;
    // restoring gives 0.5 again, while the world position and rotation stay.
    const engine::Vector3 scale = root->localScale();
    root->SetParent(&node(), true);
    root->SetLocalScale(scale);
  }
  if (!root) return;
  // A negative layer means the layers are left alone. It stays -1 for an empty forceLayer and is
  // negative for an unknown name too, so Rehost needs just one test.
  int layer = -1;
  if (!forceLayer.empty()) {
    layer = engine::LayerMask::NameToLayer(forceLayer);
    if (layer < 0) engine::Log::Error("[OXR_Canvas] Setup() | forceLayer " + forceLayer + " names no layer", this);
  }
  root->GetComponentsInChildren<engine::Canvas>(found_, true);
  childs.assign(found_.begin(), found_.end());
  for (engine::Canvas* canvas : found_)
    if (canvas->IsAlive()) Rehost(*canvas, layer);
  SetNodeActive(canvasReference, false);
}

void OXR_Canvas::Rehost(engine::Canvas& canvas, int layer) {
  const OXR_Rig* rig = OXR_Rig::staticRig.Get();
  canvas.renderMode = engine::RenderMode::WorldSpace;
  canvas.worldCamera = rig ? rig->staticUICamera.Get() : nullptr;
  if (overrideSortOrder) canvas.sortingOrder = sortOrder;
  engine::Node& canvasNode = canvas.node();
  if (layer >= 0 && canvasNode.layer() != layer) {
    engine::Log::Error("[OXR_Canvas] Setup() | canvas " + canvasNode.name() + " was changed to layer " + forceLayer,
                       &canvas);
    OXR_Utils::ForceLayer(canvasNode, layer, true);
  }
  auto* rect = canvas.GetComponent<engine::RectTransform>();
  if (!rect) rect = &canvasNode.AddComponent<engine::RectTransform>();
  if (const engine::Canvas* reference = canvasReference.Get()) {
    const engine::Node& referenceNode = reference->node();
    if (const auto* layout = reference->GetComponent<engine::RectTransform>()) {
      rect->SetAnchorMin(layout->anchorMin());
      rect->SetAnchorMax(layout->anchorMax());
      rect->SetPivot(layout->pivot());
      rect->SetSizeDelta(layout->sizeDelta());
    }
    canvasNode.SetLocalPosition(referenceNode.localPosition());
    canvasNode.SetLocalScale(referenceNode.localScale());
    // Rotation is copied in world space but position and scale in local space: the canvas faces
    // the same way as the template whatever its parents' rotation, while its place and size stay
    // relative to its own parent.
    canvasNode.SetRotation(referenceNode.rotation());
  } else {
    // Without a template the canvas gets the 1920 by 1080 layout size and keeps its own position,
    // rotation and scale.
    rect->SetSizeDelta(FLAT_SCREEN_SIZE);
  }
  SetupCanvas(canvas, isRaycastable);
}

void OXR_Canvas::SetupCanvas(engine::Canvas& canvas, bool shouldBeRaycastable) {
  engine::Node& canvasNode = canvas.node();
  const auto* existing = canvasNode.GetComponent<engine::CurvedUISettings>();
  // A living settings component keeps its angle and flags, so running Setup again neither adds a
  // second one nor applies a changed isRaycastable. One that is already destroyed but still found
  // counts as absent.
  if (!existing || !existing->IsAlive()) {
    auto& curved = canvasNode.AddComponent<engine::CurvedUISettings>();
    // The laser pointers feed the ray: no other input reaches the canvas.
    curved.controlledByCustomRay = true;
    curved.AddEffectToChildren();
    curved.angle = CURVE_ANGLE;
    curved.interactable = shouldBeRaycastable;
    curved.blocksRaycasts = shouldBeRaycastable;
  }
  // Stands outside the branch above, so a canvas that was curved beforehand loses these two
  // raycasters as well, and they cannot feed it input beside the custom ray.
  engine::Object::Destroy(canvasNode.GetComponent<engine::TrackedDeviceGraphicRaycaster>());
  engine::Object::Destroy(canvasNode.GetComponent<engine::GraphicRaycaster>());
}

void OXR_Canvas::Describe(engine::TypeBuilder<OXR_Canvas>& t) {
  t.Field("isRaycastable", &OXR_Canvas::isRaycastable, false)
      .Field("useRegisteredTransform", &OXR_Canvas::useRegisteredTransform, false)
      .Field("transformName", &OXR_Canvas::transformName)
      .Field("useTransformReference", &OXR_Canvas::useTransformReference, false)
      .Field("transformReference", &OXR_Canvas::transformReference)
      .Field("targetCanvas", &OXR_Canvas::targetCanvas)
      .Field("canvasReference", &OXR_Canvas::canvasReference)
      .Field("forceLayer", &OXR_Canvas::forceLayer, std::string("UI"))
      .Field("overrideSortOrder", &OXR_Canvas::overrideSortOrder, false)
      .Field("sortOrder", &OXR_Canvas::sortOrder, 0);
}

}  // namespace Roadmoor::VR
