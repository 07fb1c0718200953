/*
 * Turns scroll requests into tile counts for ScrollRectUtility, and follows the navigation
 * selection in LateUpdate. The request methods differ in how they count tiles: by the container's
 * children, or by its height in skin lines. Selection tracking rests on _lastSelection and
 * _forcePositionUpdate, which OnEnable also sets.
 */
#include "ui/layout/ScrollRectNaviHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "ui/layout/ScrollRectUtility.h"

namespace Roadmoor {

using Cindervale::UI::ScrollRectUtility;

namespace {
// A zero divisor gives 0 tiles, which ScrollRectUtility in turn treats as no movement on that
// axis.
float Ratio(float a, float b) { return b == 0.0f ? 0.0f : a / b; }
}  // namespace

int ScrollRectNaviHelper::ChildCount() const {
  return _childContainer ? static_cast<int>(_childContainer->node().childCount()) : 0;
}

engine::ScrollRect* ScrollRectNaviHelper::ScrollView() {
  if (!_scrollRect)
    engine::Log::Error("[ScrollRectNaviHelper] No scroll view set: the list stays where it is", this);
  return _scrollRect.Get();
}

bool ScrollRectNaviHelper::LineHeight(float& lineHeight) const {
  if (!_runtimeHierarchySkin) {
    engine::Log::Error("[ScrollRectNaviHelper] No runtime hierarchy skin set: the list stays where it is",
                       this);
    return false;
  }
  lineHeight = _runtimeHierarchySkin->lineHeight;
  return true;
}

// The single column makes amount.x count in whole content widths, while amount.y counts in rows.
// An empty container gives 0 rows and so no vertical movement.
void ScrollRectNaviHelper::ScrollTiles(const engine::Vector2& amount) {
  if (auto* view = ScrollView())
    ScrollRectUtility::ScrollTiledList(amount, {1.0f, static_cast<float>(ChildCount())}, *view);
}

void ScrollRectNaviHelper::ScrollVerticalTiles(float amount) {
  if (auto* view = ScrollView())
    ScrollRectUtility::ScrollTiledList({0.0f, amount}, {1.0f, static_cast<float>(ChildCount())}, *view);
}

void ScrollRectNaviHelper::ScrollHorizontalTiles(float amount) {
  if (auto* view = ScrollView())
    ScrollRectUtility::ScrollTiledList({amount, 0.0f}, {static_cast<float>(ChildCount()), 1.0f}, *view);
}

// The row count is derived from the container's height: 600 high with lines of 20 gives 30 rows,
// so an amount of 1 moves by a thirtieth of the content. The count may be fractional.
void ScrollRectNaviHelper::ScrollRuntimeHierarchyTiles(float amount) {
  float lineHeight = 0;
  auto* view = ScrollView();
  if (!view || !LineHeight(lineHeight)) return;
  const float rows = _childContainer ? Ratio(_childContainer->rect().height, lineHeight) : 0.0f;
  ScrollRectUtility::ScrollTiledList({0.0f, amount}, {1.0f, rows}, *view);
}

// Converts pages to rows and hands them on: a viewport 400 high with lines of 20 makes 20 rows, so
// an amount of -1 scrolls 20 rows back.
void ScrollRectNaviHelper::ScrollRuntimeHierarchyPages(float amount) {
  float lineHeight = 0;
  auto* view = ScrollView();
  // Checked here as well as in the method called below, so that a missing part is logged once and
  // not twice.
  if (!view || !LineHeight(lineHeight)) return;
  const engine::RectTransform* viewport = view->viewRect();
  const float viewportHeight = viewport ? viewport->rect().height : 0.0f;
  ScrollRuntimeHierarchyTiles(Ratio(viewportHeight, lineHeight) * amount);
}

void ScrollRectNaviHelper::UpdateScrollPosFromNavigation() {
  engine::EventSystem* events = engine::EventSystem::current();
  engine::Node* selected = events ? events->currentSelectedGameObject() : nullptr;
  auto* selection = selected ? selected->GetComponent<engine::RectTransform>() : nullptr;
  // Tested before ScrollView(), so having nothing selected is no reason to log a missing scroll
  // view.
  if (!selection) return;
  auto* view = ScrollView();
  if (!view || !view->content || !selection->IsChildOf(view->content->node())) return;
  // The layout is brought up to date first, because the scroll distance below is measured from the
  // current rectangles of entry and viewport.
  if (_scrollRectTransform) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*_scrollRectTransform);
  ScrollRectUtility::ScrollListToSelection(*selection, *view);
}

void ScrollRectNaviHelper::Awake() {
  if (_scrollRect) _scrollRectTransform = _scrollRect->GetComponent<engine::RectTransform>();
  // Only the per-frame following stops; the scroll methods can still be called. Turning the flag
  // on later also needs the component enabled again.
  if (!_updatePositionFromNavigation) SetEnabled(false);
}

void ScrollRectNaviHelper::LateUpdate() {
  if (!_updatePositionFromNavigation) return;
  engine::EventSystem* events = engine::EventSystem::current();
  engine::Node* selected = events ? events->currentSelectedGameObject() : nullptr;
  // Losing the selection counts as a change too; the update it triggers then returns without
  // scrolling.
  if (engine::Ref<engine::Node>(selected) != _lastSelection) _forcePositionUpdate = true;
  _lastSelection = selected;
  if (!_forcePositionUpdate) return;
  // Cleared before the attempt, so a selection outside this list is tried once and not again every
  // frame.
  _forcePositionUpdate = false;
  UpdateScrollPosFromNavigation();
}

// The defaults given here repeat the member initialisers in the header, so change them together.
void ScrollRectNaviHelper::Describe(engine::TypeBuilder<ScrollRectNaviHelper>& t) {
  t.Field("_scrollRect", &ScrollRectNaviHelper::_scrollRect)
      .Field("_childContainer", &ScrollRectNaviHelper::_childContainer)
      .Field("_updatePositionFromNavigation", &ScrollRectNaviHelper::_updatePositionFromNavigation, false)
      .Field("_runtimeHierarchySkin", &ScrollRectNaviHelper::_runtimeHierarchySkin)
      .Method("ScrollVerticalTiles", &ScrollRectNaviHelper::ScrollVerticalTiles)
      .Method("ScrollHorizontalTiles", &ScrollRectNaviHelper::ScrollHorizontalTiles)
      .Method("ScrollRuntimeHierarchyTiles", &ScrollRectNaviHelper::ScrollRuntimeHierarchyTiles)
      .Method("ScrollRuntimeHierarchyPages", &ScrollRectNaviHelper::ScrollRuntimeHierarchyPages);
}

}  // namespace Roadmoor
