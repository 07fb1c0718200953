#pragma once
// ScrollRectNaviHelper: scrolls a list by whole entries on request (buttons, the cheat menu)
// and, with _updatePositionFromNavigation, keeps the entry selected by keyboard or gamepad in
// view: once after each change of the event system's selection and once after each enable,
// in the late update (frame step 6). Without that flag it switches itself off at creation and
// does no per-frame work. Missing parts (scroll view, skin) are logged and nothing scrolls.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/devtools/UISkin.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Roadmoor {

class ScrollRectNaviHelper : public engine::Component {
 public:
  // The entries below _childContainer; 0 without it.
  [[nodiscard]] int ChildCount() const;

  // A one-column list of ChildCount rows.
  void ScrollTiles(const engine::Vector2& amount);
  void ScrollVerticalTiles(float amount);
  // A one-row list of ChildCount columns.
  void ScrollHorizontalTiles(float amount);
  // The developer tools' hierarchy, whose rows are one skin line high; a line height of 0
  // scrolls nothing.
  void ScrollRuntimeHierarchyTiles(float amount);
  // By viewports.
  void ScrollRuntimeHierarchyPages(float amount);
  // Brings the selected entry into view when it is inside the list's content.
  void UpdateScrollPosFromNavigation();

  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<engine::RectTransform> _childContainer;
  bool _updatePositionFromNavigation = false;
  std::shared_ptr<engine::devtools::UISkin> _runtimeHierarchySkin;

  static void Describe(engine::TypeBuilder<ScrollRectNaviHelper>& t);

 protected:
  void Awake() override;
  void OnEnable() override { _forcePositionUpdate = true; }
  void LateUpdate() override;

 private:
  // The scroll view, or null with one error logged.
  engine::ScrollRect* ScrollView();
  // The skin's line height, or nothing with one error logged.
  [[nodiscard]] bool LineHeight(float& lineHeight) const;

  engine::Ref<engine::RectTransform> _scrollRectTransform;
  engine::Ref<engine::Node> _lastSelection;
  bool _forcePositionUpdate = false;
};

}  // namespace Roadmoor
