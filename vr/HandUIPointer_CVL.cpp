/*
 * Takes over the line of the toolkit pointer in Start, then each Update reads that pointer's
 * hovered element and raycast to place line and dot. Hover changes are found by comparing with the
 * element remembered from the last Update; colour and dot visibility change only when hovering
 * begins or ends. UpdateVisuals handles that look, while Update handles positions.
 */
#include "vr/HandUIPointer_CVL.h"

#include "engine/app/Screen.h"
#include "engine/core/Node.h"
#include "engine/render/Renderer.h"
#include "ui/widgets/ButtonSetColors.h"

namespace Roadmoor::VR {

namespace {
// The idle line's length when MaxRayLength is not above 0.
constexpr float kHandPointerFallbackLength = 1000.0f;
}  // namespace

void HandUIPointer_CVL::Start() {
  pointer_ = node().GetComponent<engine::xr::hands::UIPointer>();
  if (auto* pointer = pointer_.Get()) {
    // Only the component is switched off; its currentUIElement, pointerEvent and camera are still
    // read every frame.
    pointer->SetEnabled(false);
    line_ = pointer->lineRenderer;
  }
  if (auto* line = line_.Get()) {
    line->SetEnabled(true);
    // Update writes points 0 and 1, so the line needs at least two.
    if (line->positionCount() < 2) line->SetPositionCount(2);
  }
  if (engine::Node* dot = ContactTransform.Get()) {
    dot->SetActive(false);
    if (auto* renderer = dot->GetComponent<engine::Renderer>())
      if (engine::Material* material = renderer->material()) material->SetColor(ColorHash, InteractionColor);
  }
  // hovering_ starts false and CheckHoverChanged reacts only to a change, so the idle look has to
  // be set once here.
  UpdateVisuals(false);
}

void HandUIPointer_CVL::UpdateVisuals(bool isHovering) {
  if (auto* line = line_.Get())
    if (engine::Material* material = line->material())
      material->SetColor(ColorHash, isHovering ? InteractionColor : NoInteractionColor);
  if (engine::Node* dot = ContactTransform.Get()) dot->SetActive(isHovering);
}

void HandUIPointer_CVL::CheckHoverChanged() {
  const engine::xr::hands::UIPointer* pointer = pointer_.Get();
  engine::Node* current = pointer ? pointer->currentUIElement.Get() : nullptr;
  // An element destroyed since the last Update reads as null here, so it gets no exit call.
  if (current != lastHoverObject.Get()) {
    if (engine::Node* old = lastHoverObject.Get())
      if (auto* colors = old->GetComponent<ButtonSetColors>()) colors->OnPointerExit();
    if (current)
      if (auto* colors = current->GetComponent<ButtonSetColors>()) colors->OnPointerEnter();
  }
  lastHoverObject = current;
  const bool hovering = current != nullptr;
  // Moving straight from one element to another keeps hovering true: the buttons get their exit
  // and enter, but the line is not recoloured.
  if (hovering != hovering_) {
    hovering_ = hovering;
    UpdateVisuals(hovering);
  }
}

engine::Ray HandUIPointer_CVL::GetRay() const {
  const engine::xr::hands::UIPointer* pointer = pointer_.Get();
  const engine::Camera* camera = pointer ? pointer->camera.Get() : nullptr;
  if (!camera) return {node().position(), node().forward()};
  const int width = static_cast<int>(static_cast<float>(engine::Screen::width()) * camera->rect.width);
  const int height = static_cast<int>(static_cast<float>(engine::Screen::height()) * camera->rect.height);
  // Integer division drops the half pixel: a width of 1921 gives x = 960.
  return camera->ScreenPointToRay(engine::Vector3(static_cast<float>(width / 2), static_cast<float>(height / 2), 0.0f));
}

void HandUIPointer_CVL::Update() {
  // Comes before the line check, so buttons still react to hovering when there is no line to draw.
  CheckHoverChanged();
  engine::LineRenderer* line = line_.Get();
  if (!line) return;
  line->SetPosition(0, node().position());
  const engine::xr::hands::UIPointer* pointer = pointer_.Get();
  if (pointer && pointer->currentUIElement) {
    const engine::Vector3 p = pointer->pointerEvent.pointerCurrentRaycast.worldPosition;
    line->SetPosition(1, p);
    if (engine::Node* dot = ContactTransform.Get()) {
      dot->SetPosition(p);
      dot->SetRotation(engine::LookRotation(pointer->pointerEvent.pointerCurrentRaycast.worldNormal));
      // The scale grows with distance, so the dot looks about equally large near and far: at 2
      // units and the default 0.05 it is 0.1. Without a camera the last scale stays.
      if (const engine::Camera* camera = pointer->camera.Get())
        dot->SetLocalScale(engine::Vector3(glm::distance(camera->node().position(), p) * ContactReferenceScale));
    }
    return;
  }
  const float length = MaxRayLength > 0.0f ? MaxRayLength : kHandPointerFallbackLength;
  line->SetPosition(1, node().position() + GetRay().direction * length);
}

void HandUIPointer_CVL::Describe(engine::TypeBuilder<HandUIPointer_CVL>& t) {
  using H = HandUIPointer_CVL;
  t.Field("NoInteractionColor", &H::NoInteractionColor, engine::Color(0.0f, 0.0f, 1.0f, 1.0f))
      .Field("InteractionColor", &H::InteractionColor, engine::Color(1.0f, 0.0f, 0.0f, 1.0f))
      .Field("MaxRayLength", &H::MaxRayLength, 10.0f)
      .Field("ContactTransform", &H::ContactTransform)
      .Field("ContactReferenceScale", &H::ContactReferenceScale, 0.05f);
}

}  // namespace Roadmoor::VR
