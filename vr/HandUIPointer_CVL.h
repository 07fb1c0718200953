#pragma once
// HandUIPointer_CVL: draws a hand's UI pointer of the hands toolkit (the component on the
// same node, taken and switched off at Start; its line is drawn here instead). Every Update
// (frame step 4): the hover change first (pointer exit on the element left, pointer enter on
// the one reached, for elements with button colours), then the line from the node to where
// the pointer's raycast meets the hovered element, with the contact dot there facing along
// its normal and sized by its distance from the pointer's camera; with nothing hovered the
// line runs MaxRayLength (1000 when not above 0) along the ray through the camera's screen
// centre. The line is InteractionColor while something is hovered, else NoInteractionColor.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/xr/hands/UIPointer.h"

namespace Roadmoor::VR {

class HandUIPointer_CVL : public engine::Component {
 public:
  // The shader colour the line and the dot are tinted through.
  static constexpr std::string_view ColorHash = "_TintColor";

  engine::Color NoInteractionColor{0.0f, 0.0f, 1.0f, 1.0f};
  engine::Color InteractionColor{1.0f, 0.0f, 0.0f, 1.0f};
  float MaxRayLength = 10.0f;
  engine::Ref<engine::Node> ContactTransform;
  float ContactReferenceScale = 0.05f;

  void UpdateVisuals(bool isHovering);
  void CheckHoverChanged();
  // The pointer camera's ray through its screen centre (whole pixels); along the node's
  // forward axis without a camera.
  [[nodiscard]] engine::Ray GetRay() const;

  [[nodiscard]] engine::xr::hands::UIPointer* pointer() const { return pointer_.Get(); }
  [[nodiscard]] engine::LineRenderer* lineRenderer() const { return line_.Get(); }

  static void Describe(engine::TypeBuilder<HandUIPointer_CVL>& t);

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::xr::hands::UIPointer> pointer_;
  engine::Ref<engine::LineRenderer> line_;
  engine::Ref<engine::Node> lastHoverObject;
  bool hovering_ = false;
};

}  // namespace Roadmoor::VR
