/*
 * Gathers a group's controls from its list and its child nodes, links them for directional moves,
 * and hands the selection to one of them when the group is entered. Init runs discovery and then
 * linking; sub-groups are initialised during discovery but linked after their parent, whose links
 * they build on. Entering picks a candidate from the remembered, favoured, discovered and
 * disfavoured controls and pushes it to the input service as a request. The shared selectedGroup
 * keeps one group entered at a time. Groups may be listed in a circle, so initializing, expanding
 * and searching stop the recursive walks.
 */
#include "ui/selection/SelectableGroup.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/services/ServiceLocator.h"
#include "input/InputService.h"
#include "ui/layout/RectTransformUtility.h"
#include "ui/selection/SelectableGroupCallback.h"

namespace Roadmoor {

const SelectableGroup::TimeStampedSelectable SelectableGroup::TimeStampedSelectable::Invalid{};

namespace {

using Mode = SelectableGroup::AutoNavigationMode;
using SortedSelectable = SelectableGroup::SortedSelectable;

// A null `s` matches an entry that is null or destroyed, which matters to callers that pass
// unchecked pointers.
bool Contains(const std::vector<engine::Ref<engine::Selectable>>& list, const engine::Selectable* s) {
  return std::any_of(list.begin(), list.end(), [s](const auto& entry) { return entry.Get() == s; });
}

// A control without RectTransform is reported but stays in the group; it is then sorted and rated
// by a default rect.
engine::Rect WorldRect(const engine::Selectable& selectable) {
  if (const auto* rect = selectable.GetComponent<engine::RectTransform>())
    return Tarnwick::UI::RectTransformUtility::RectTransformToWorldRect(*rect);
  engine::Log::Error("SortedSelectable <i>'" + selectable.node().name() + "'</i> has no RectTransform component!",
                     &selectable);
  return {};
}

// Touches just the directions without a target and leaves the mode alone, so a link set earlier
// wins over the fallback.
void FillEmpty(engine::Navigation& n, const engine::Navigation& fallback) {
  if (!n.selectOnUp) n.selectOnUp = fallback.selectOnUp;
  if (!n.selectOnDown) n.selectOnDown = fallback.selectOnDown;
  if (!n.selectOnLeft) n.selectOnLeft = fallback.selectOnLeft;
  if (!n.selectOnRight) n.selectOnRight = fallback.selectOnRight;
}

// The best-rated control walking `sorted` from position `from` by `step` to its end: vertical
// walks rate |dy| / |dx|, horizontal ones |dx| / |dy| of the lower-left corners; only ratings
// above 0 count (0 / 0 never does), the first met wins a tie.
engine::Selectable* BestNeighbour(const std::vector<SortedSelectable>& sorted, int from, int step, bool vertical) {
  engine::Selectable* best = nullptr;
  float bestRating = 0.0f;
  const engine::Rect& a = sorted[static_cast<std::size_t>(from)].worldRect;
  for (int i = from + step; i >= 0 && i < static_cast<int>(sorted.size()); i += step) {
    const auto& b = sorted[static_cast<std::size_t>(i)];
    const float dx = std::abs(b.worldRect.xMin() - a.xMin());
    const float dy = std::abs(b.worldRect.yMin() - a.yMin());
    // The rating measures alignment, not distance. In a vertical walk a control offset by dx 10,
    // dy 40 rates 4, while one at dx 0, dy 200 rates infinity and wins; of several exactly aligned
    // ones the first met stays.
    const float rating = vertical ? dy / dx : dx / dy;
    if (rating > bestRating) {  // false for NaN
      bestRating = rating;
      best = b.selectable.Get();
    }
  }
  return best;
}

// The modes that derive links from positions; bridging and looping in ExpandSelectables apply to
// no others.
bool IsAutomaticMode(Mode mode) {
  return mode == Mode::VerticalInGroup || mode == Mode::HorizontalInGroup || mode == Mode::AutomaticInGroup;
}

// Changes a copy of the current links and writes it back, so successive edits of one control add
// up.
template <class Change>
void Edit(engine::Selectable* selectable, Change&& change) {
  engine::Navigation n = selectable->navigation();
  change(n);
  selectable->SetNavigation(n);
}

}  // namespace

void SelectableGroup::Awake() {
  if (_initMode == InitMode::Awake) Init(true);
}

void SelectableGroup::Start() {
  if (_initMode == InitMode::Start) Init(true);
}

// Exit returns at once unless this group is entered, so destroying an idle group leaves the
// current selection alone.
void SelectableGroup::OnDestroy() { Exit(); }

void SelectableGroup::ReportCycle() const {
  engine::Log::Error("SelectableGroup <i>'" + node().name() + "'</i> is listed inside itself; it is not walked again",
                     this);
}

InputService* SelectableGroup::Service() {
  using Tarnwick::Services::ServiceLocator;
  // Looked up on demand and kept; while the locator is not up the result is null and the next call
  // tries again, so callers test for null.
  if (!_inputService && ServiceLocator::IsInstantiated()) _inputService = ServiceLocator::Instance()->GetService<InputService>();
  return _inputService.Get();
}

// Does its work once. A call that arrives while the first is still running can only come through a
// circle of sub-groups, and is reported instead of followed.
void SelectableGroup::Init(bool expandSelectables) {
  if (isInitialized) return;
  if (initializing) {
    ReportCycle();
    return;
  }
  initializing = true;
  Service();
  _uniqueSelectables.clear();
  // Keeps the first of equal entries, in order: A, B, A becomes A, B. _selectables itself stays as
  // configured.
  for (const auto& s : _selectables)
    if (!Contains(_uniqueSelectables, s.Get())) _uniqueSelectables.push_back(s);
  Rediscover(expandSelectables, false);
  _lastDeselected = TimeStampedSelectable::Invalid;
  isInitialized = true;
  initializing = false;
  // Comes after discovery because Enter chooses among the discovered controls; None stands for
  // _defaultEnterFlags there.
  if (_enterOnInit) Enter(EnterFlags::None, 0);
}

// Skipped reads the two ignore settings from the fields, so a forced run switches them off for its
// duration and must put them back afterwards. Sub-groups keep their own settings.
void SelectableGroup::Rediscover(bool expandSelectables, bool forceAllowNonInteractablesAndInactiveSelectables) {
  const bool ignoreNonInteractables = _ignoreNonInteractables;
  const bool ignoreInactive = _ignoreInactiveSelectables;
  if (forceAllowNonInteractablesAndInactiveSelectables) _ignoreNonInteractables = _ignoreInactiveSelectables = false;
  DiscoverSelectables();
  if (expandSelectables) ExpandSelectables();
  _ignoreNonInteractables = ignoreNonInteractables;
  _ignoreInactiveSelectables = ignoreInactive;
}

// The group is a selectable too and could turn up in its own list, hence the test against this;
// longer circles are caught by the guards in the walks.
bool SelectableGroup::Skipped(const engine::Selectable* s) const {
  return !s || s == this || (_ignoreNonInteractables && !s->interactable()) ||
         (_ignoreInactiveSelectables && !s->isActiveAndEnabled()) || Contains(_blacklistedSelectables, s);
}

// Depth first, parents before their children; the root's own selectable is not gathered. The walk
// does not descend into a sub-group, even when sub-groups are not collected, because the controls
// below it belong to that group.
void SelectableGroup::EnumerateChildSelectables(const engine::Node& root,
                                                std::vector<engine::Selectable*>& found) const {
  for (std::size_t i = 0; i < root.childCount(); ++i) {
    const engine::Node& child = *root.GetChild(i);
    auto* selectable = child.GetComponent<engine::Selectable>();
    if (dynamic_cast<SelectableGroup*>(selectable)) {
      if (_autoDiscoverSubGroups) found.push_back(selectable);
      continue;
    }
    if (selectable) found.push_back(selectable);
    EnumerateChildSelectables(child, found);
  }
}

void SelectableGroup::DiscoverSelectables() {
  _discoveredSelectables.clear();
  _hasNonInteractables = _hasSubGroups = false;
  const auto add = [this](engine::Selectable* s) {
    if (!Skipped(s)) _discoveredSelectables.push_back({s, WorldRect(*s)});
  };
  // Listed controls go in before the ones found in children. This order decides which control
  // FindFirstMatchingSelectable meets first, and the modes without sorting link in it.
  for (const auto& s : _uniqueSelectables) add(s.Get());
  if (_autoDiscoverSelectables) {
    std::vector<engine::Selectable*> found;
    EnumerateChildSelectables(_autoDiscoveryRoot ? *_autoDiscoveryRoot : node(), found);
    // A listed control may also be a child of the root; without this test it would appear twice.
    for (engine::Selectable* s : found)
      if (!Contains(_uniqueSelectables, s)) add(s);
  }

  for (const auto& entry : _discoveredSelectables) {
    engine::Selectable* s = entry.selectable.Get();
    // Becomes true only when _ignoreNonInteractables is off, since Skipped drops such controls
    // otherwise.
    if (!s->interactable()) _hasNonInteractables = true;
    if (auto* group = dynamic_cast<SelectableGroup*>(s)) {
      _hasSubGroups = true;
      // Passes false because the links of a sub-group depend on those its parent gives it;
      // ExpandSelectables descends into it later.
      if (_initSubGroups) group->Init(false);
    } else {
      // An existing callback is reused, so repeated discovery adds no second component, and it is
      // handed this group again.
      auto* callback = s->GetComponent<SelectableGroupCallback>();
      if (!callback) callback = &s->node().AddComponent<SelectableGroupCallback>();
      callback->Init(this);
    }
  }

  _xSortedSelectables.clear();
  _ySortedSelectables.clear();
  const bool byX = _autoNavigationMode == Mode::HorizontalInGroup || _autoNavigationMode == Mode::AutomaticInGroup;
  const bool byY = _autoNavigationMode == Mode::VerticalInGroup || _autoNavigationMode == Mode::AutomaticInGroup;
  std::vector<std::size_t> order(_discoveredSelectables.size());
  // Sorts indexes instead of entries, which keeps _discoveredSelectables in discovery order, and
  // writes each entry's rank into it. With yMin 10, 50, 30 sorted from the top, `order` is 1, 2, 0
  // and the ranks are 2, 0, 1. Entries with equal positions may end up in either order.
  const auto sortInto = [&](auto before, int SortedSelectable::*index) {
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      return before(_discoveredSelectables[a].worldRect, _discoveredSelectables[b].worldRect);
    });
    for (std::size_t i = 0; i < order.size(); ++i) _discoveredSelectables[order[i]].*index = static_cast<int>(i);
  };
  const auto copyInOrder = [&](std::vector<SortedSelectable>& sorted, int SortedSelectable::*index) {
    sorted.resize(_discoveredSelectables.size());
    for (const auto& entry : _discoveredSelectables) sorted[static_cast<std::size_t>(entry.*index)] = entry;
  };
  if (byX) sortInto([](const engine::Rect& a, const engine::Rect& b) { return a.xMin() < b.xMin(); },
                    &SortedSelectable::xSortIndex);
  // Larger yMin first, so the y list runs from top to bottom and its previous entry is the one
  // above.
  if (byY) sortInto([](const engine::Rect& a, const engine::Rect& b) { return a.yMin() > b.yMin(); },
                    &SortedSelectable::ySortIndex);
  // Copies are made after both rankings, so in AutomaticInGroup an entry in either list carries
  // both indexes.
  if (byX) copyInOrder(_xSortedSelectables, &SortedSelectable::xSortIndex);
  if (byY) copyInOrder(_ySortedSelectables, &SortedSelectable::ySortIndex);
}

// Links the controls in three passes, then descends into sub-groups: a first set of links per
// control, bridges over unusable controls, and the loop between both ends. Later passes read what
// earlier ones wrote, so their order matters.
void SelectableGroup::ExpandSelectables() {
  if (expanding) return;  // a group listed inside itself, reported by its initialisation
  expanding = true;
  const Mode mode = _autoNavigationMode;
  const std::vector<SortedSelectable>& list = mode == Mode::VerticalInGroup     ? _ySortedSelectables
                                              : mode == Mode::HorizontalInGroup ? _xSortedSelectables
                                                                                : _discoveredSelectables;
  // The group's own links serve as the way out: a control with no neighbour in a direction moves
  // where the group itself would.
  const engine::Navigation fallback = navigation();
  // Answers null past the end, so the last control gets no next link here and FillEmpty can supply
  // the group's.
  const auto at = [&list](std::size_t i) { return i < list.size() ? list[i].selectable.Get() : nullptr; };

  for (std::size_t i = 0; i < list.size(); ++i) {
    engine::Selectable* s = list[i].selectable.Get();
    if (!s) continue;
    engine::Navigation n;
    n.mode = engine::Navigation::Mode::Explicit;
    switch (mode) {
      case Mode::VerticalInGroup:
        n.selectOnUp = i > 0 ? at(i - 1) : nullptr;
        n.selectOnDown = at(i + 1);
        break;
      case Mode::HorizontalInGroup:
        n.selectOnLeft = i > 0 ? at(i - 1) : nullptr;
        n.selectOnRight = at(i + 1);
        break;
      case Mode::AutomaticInGroup:
        n.selectOnLeft = BestNeighbour(_xSortedSelectables, list[i].xSortIndex, -1, false);
        n.selectOnRight = BestNeighbour(_xSortedSelectables, list[i].xSortIndex, 1, false);
        n.selectOnUp = BestNeighbour(_ySortedSelectables, list[i].ySortIndex, -1, true);
        n.selectOnDown = BestNeighbour(_ySortedSelectables, list[i].ySortIndex, 1, true);
        break;
      // No links between neighbours: all four directions come from the group's own navigation.
      case Mode::SeperateInGroup:
        break;
      default:  // Manual and the overwrite modes keep the control's own links
        n = s->navigation();
        // The overwrite modes are numbered 100 above the engine modes they stand for, so a value
        // of 103 sets engine mode 3 while the links stay.
        if (mode != Mode::Manual) n.mode = static_cast<engine::Navigation::Mode>(static_cast<int>(mode) - 100);
        break;
    }
    FillEmpty(n, fallback);
    s->SetNavigation(n);
  }

  // Moves pass over controls that cannot take the selection; a run of them is bridged.
  engine::Selectable* first = nullptr;
  engine::Selectable* last = nullptr;
  const bool automatic = IsAutomaticMode(mode);
  if (automatic && (_hasNonInteractables || _hasSubGroups)) {
    for (const auto& entry : list) {
      engine::Selectable* c = entry.selectable.Get();
      if (!c) continue;
      const auto* group = dynamic_cast<const SelectableGroup*>(c);
      // A sub-group without discovered controls counts as unusable, since a move onto it would
      // find nothing to select.
      if (c->interactable() && !(group && group->DiscoveredSelectables().empty())) {
        if (!first) first = c;
        last = c;
        continue;
      }
      const engine::Navigation& n = c->navigation();
      engine::Selectable* up = n.selectOnUp.Get();
      engine::Selectable* down = n.selectOnDown.Get();
      engine::Selectable* left = n.selectOnLeft.Get();
      engine::Selectable* right = n.selectOnRight.Get();
      // Links that point back at `c` are redirected to its neighbour on the far side; others are
      // left alone. In a column A, B, C, D with B and C unusable, B's turn links A with C, and C's
      // turn, reading the updated link, joins A and D.
      if (down && down->navigation().selectOnUp.Get() == c) Edit(down, [&](auto& d) { d.selectOnUp = up; });
      if (up && up->navigation().selectOnDown.Get() == c) Edit(up, [&](auto& u) { u.selectOnDown = down; });
      if (right && right->navigation().selectOnLeft.Get() == c) Edit(right, [&](auto& r) { r.selectOnLeft = left; });
      if (left && left->navigation().selectOnRight.Get() == c) Edit(left, [&](auto& l) { l.selectOnRight = right; });
    }
  }

  // AutomaticInGroup has no single first and last control, so it does not loop.
  if (_expandToLoopNavigation && automatic && !list.empty() && mode != Mode::AutomaticInGroup) {
    // Both are still null when bridging was not needed or found no usable control; the ends of the
    // list then serve.
    if (!first) first = list.front().selectable.Get();
    if (!last) last = list.back().selectable.Get();
    const bool vertical = mode == Mode::VerticalInGroup;
    Edit(first, [&](auto& n) {
      auto& link = vertical ? n.selectOnUp : n.selectOnLeft;
      // Loops only where the link is still empty, so a way out given by the group's own navigation
      // takes precedence over wrapping round.
      if (!link) link = last;
      FillEmpty(n, fallback);
    });
    Edit(last, [&](auto& n) {
      auto& link = vertical ? n.selectOnDown : n.selectOnRight;
      if (!link) link = first;
      FillEmpty(n, fallback);
    });
  }

  // Runs last because a sub-group uses its own links as fallback, and those are final only now.
  // With A, a sub-group and B in a column, the sub-group's bottom control leads down to B.
  if (_initSubGroups && _hasSubGroups)
    for (const auto& entry : _discoveredSelectables)
      if (auto* group = dynamic_cast<SelectableGroup*>(entry.selectable.Get())) group->ExpandSelectables();
  expanding = false;
}

// Each Allow flag waives one condition. Null fails the active and interactable tests too, so it
// passes only with AllowNull, AllowDisabled and AllowNonInteractable together, and not if the
// disfavoured list holds a null entry, unless AllowDisfavored is set.
bool SelectableGroup::IsValidSelectable(const engine::Selectable* s, EnterFlags flags) const {
  const bool exists = s || HasFlag(flags, EnterFlags::AllowNull);
  const bool active = (s && s->isActiveAndEnabled()) || HasFlag(flags, EnterFlags::AllowDisabled);
  const bool interactable = (s && s->IsInteractable()) || HasFlag(flags, EnterFlags::AllowNonInteractable);
  const bool favoured = HasFlag(flags, EnterFlags::AllowDisfavored) || !Contains(_disfavoredSelectables, s);
  return exists && active && interactable && favoured;
}

SelectableGroup::TimeStampedSelectable SelectableGroup::FindLastUsedSelectableAcrossSubGroups(bool useDeselected,
                                                                                              EnterFlags flags) const {
  // The group's own record is the one to beat; a sub-group's answer replaces it when strictly
  // later. With 5 here and answers of 8 and 7 below, the one at 8 is returned.
  TimeStampedSelectable best = useDeselected ? _lastDeselected : _lastSelected;
  bool fromSubGroup = false;
  if (searching) return TimeStampedSelectable::Invalid;  // a group listed inside itself
  searching = true;
  for (const auto& entry : _discoveredSelectables) {
    const auto* group = dynamic_cast<const SelectableGroup*>(entry.selectable.Get());
    if (!group || !IsValidSelectable(group, flags)) continue;
    TimeStampedSelectable answer = group->FindLastUsedSelectableAcrossSubGroups(useDeselected, flags);
    if (answer.valid && answer.time > best.time) {
      best = answer;
      fromSubGroup = true;
    }
  }
  searching = false;
  // An answer from a sub-group was checked by that group under the same flags; the group's own
  // record is checked here.
  if (fromSubGroup || (best.valid && IsValidSelectable(best.selectable.Get(), flags))) return best;
  return TimeStampedSelectable::Invalid;
}

// Offers candidates in order of preference: last selected, last deselected, favoured, discovered,
// disfavoured. A visit that returns true ends the walk. A control may be offered more than once,
// for instance as last selected and again as discovered.
template <class Visit>
void SelectableGroup::ForEachCandidate(EnterFlags flags, Visit&& visit) const {
  for (bool deselected : {false, true}) {
    if (!HasFlag(flags, deselected ? EnterFlags::IncludeLastDeselected : EnterFlags::IncludeLastSelected)) continue;
    const TimeStampedSelectable last = FindLastUsedSelectableAcrossSubGroups(deselected, flags);
    // Checked again because a record from a sub-group was tested against that group's disfavoured
    // list, not this one's.
    if (last.valid && IsValidSelectable(last.selectable.Get(), flags) && visit(last.selectable.Get())) return;
  }
  if (HasFlag(flags, EnterFlags::IncludeFavoredSelectables))
    for (const auto& s : _favoredSelectables)
      if (IsValidSelectable(s.Get(), flags) && visit(s.Get())) return;
  if (HasFlag(flags, EnterFlags::IncludeSelectables))
    for (const auto& entry : _discoveredSelectables)
      if (IsValidSelectable(entry.selectable.Get(), flags) && visit(entry.selectable.Get())) return;
  // AllowDisfavored is added for this step; without it the entries would be refused for being in
  // this very list.
  if (HasFlag(flags, EnterFlags::IncludeDisfavoredSelectables))
    for (const auto& s : _disfavoredSelectables)
      if (IsValidSelectable(s.Get(), flags | EnterFlags::AllowDisfavored) && visit(s.Get())) return;
}

// The visitor returns false to keep the walk going, so repeats stay in the result, and null can
// appear when the flags admit it.
std::vector<engine::Selectable*> SelectableGroup::EnumerateSelectables(EnterFlags flags) const {
  std::vector<engine::Selectable*> candidates;
  ForEachCandidate(flags, [&](engine::Selectable* s) {
    candidates.push_back(s);
    return false;
  });
  return candidates;
}

// Stops at the first candidate; null means that none matched, or that null itself was admitted.
engine::Selectable* SelectableGroup::FindFirstMatchingSelectable(EnterFlags flags) const {
  engine::Selectable* first = nullptr;
  ForEachCandidate(flags, [&](engine::Selectable* s) {
    first = s;
    return true;
  });
  return first;
}

// A null request clears the selection. It is sent for state false, and also for state true without
// a selectable, as when Enter finds no candidate.
void SelectableGroup::SelectSelectable(engine::Selectable* selectable, bool state, int frameDelay) {
  if (!state && !selectable) return;
  if (InputService* service = Service()) service->PushNavigationRequest(state ? selectable : nullptr, frameDelay);
}

// Flags other than None replace the defaults entirely. ForceSelect alone names no source of
// candidates, so the search finds nothing and the selection is cleared; combine it with Include
// flags.
void SelectableGroup::Enter(EnterFlags flags, int frameDelay) {
  if (flags == EnterFlags::None) flags = _defaultEnterFlags;
  const bool select = !HasFlag(flags, EnterFlags::PreventSelect);
  // The usual path when the selection moves within the group: no new request and no enter event
  // unless ForceSelect asks for the request.
  if (selectedGroup.Get() == this) {
    if (select && HasFlag(flags, EnterFlags::ForceSelect))
      SelectSelectable(FindFirstMatchingSelectable(flags), true, frameDelay);
    return;
  }
  // The previous group leaves first because its Exit pushes a clearing request; the one pushed
  // below is newer and takes its place. With PreventSelect the clearing request stands.
  if (SelectableGroup* previous = selectedGroup.Get()) previous->Exit();
  selectedGroup = this;
  isSelected = true;
  if (HasFlag(flags, EnterFlags::ForceRediscover)) Rediscover(true, false);
  if (select) SelectSelectable(FindFirstMatchingSelectable(flags), true, frameDelay);
  // Listeners run once the group counts as entered, but the selection request has merely been
  // pushed by then.
  onSelectableGroupEnter.Invoke(*this);
}

void SelectableGroup::Exit() {
  if (!isSelected) return;
  // Cleared before the event, so a listener that calls Exit again returns at once.
  isSelected = false;
  if (selectedGroup.Get() == this) selectedGroup = nullptr;
  if (InputService* service = Service()) service->PushNavigationRequest(nullptr, 0);
  onSelectableGroupExit.Invoke(*this);
}

void SelectableGroup::ExitSelectedGroup() {
  if (SelectableGroup* group = selectedGroup.Get()) group->Exit();
  // Exit does nothing for a group whose isSelected is already off, so the reference is dropped
  // here as well.
  selectedGroup = nullptr;
}

// Moving onto a group passes the selection on to one of its controls. If the group is already
// entered, Enter returns early unless the default flags hold ForceSelect.
void SelectableGroup::OnSelect() {
  Selectable::OnSelect();
  Enter(EnterFlags::None, 0);
}

void SelectableGroup::OnSelectableSelected(engine::Selectable* selectable) {
  // Recorded before Enter, because entering searches the last selected control first under the
  // default flags; the control just selected is then requested again instead of another one.
  _lastSelected = {selectable, engine::Time::realtimeSinceStartup(), true};
  Enter(EnterFlags::None, 0);
  onLastSelectedChanged.Invoke(*this, selectable);
}

// Records the control without leaving the group, which stays entered until Exit is called or
// another group is entered.
void SelectableGroup::OnSelectableDeselected(engine::Selectable* selectable) {
  _lastDeselected = {selectable, engine::Time::realtimeSinceStartup(), true};
  onLastDeselectedChanged.Invoke(*this, selectable);
}

// Lists the configured fields by name with their defaults. What Init derives, such as
// _uniqueSelectables and the sorted lists, is rebuilt at run time and stays out.
void SelectableGroup::Describe(engine::TypeBuilder<SelectableGroup>& t) {
  using Self = SelectableGroup;
  t.Base<engine::Selectable>()
      .Field("_initMode", &Self::_initMode, InitMode::Awake)
      .Field("_ignoreNonInteractables", &Self::_ignoreNonInteractables, false)
      .Field("_ignoreInactiveSelectables", &Self::_ignoreInactiveSelectables, true)
      .Field("_initSubGroups", &Self::_initSubGroups, true)
      .Field("_enterOnInit", &Self::_enterOnInit, false)
      .Field("_defaultEnterFlags", &Self::_defaultEnterFlags, EnterFlags::DefaultFlags)
      .Field("_autoDiscoverSelectables", &Self::_autoDiscoverSelectables, true)
      .Field("_autoDiscoverSubGroups", &Self::_autoDiscoverSubGroups, true)
      .Field("_autoDiscoveryRoot", &Self::_autoDiscoveryRoot)
      .Field("_autoNavigationMode", &Self::_autoNavigationMode, AutoNavigationMode::Manual)
      .Field("_expandToLoopNavigation", &Self::_expandToLoopNavigation, true)
      .Field("_limitGlobalNavigation", &Self::_limitGlobalNavigation, false)
      .Field("_favoredSelectables", &Self::_favoredSelectables)
      .Field("_disfavoredSelectables", &Self::_disfavoredSelectables)
      .Field("_blacklistedSelectables", &Self::_blacklistedSelectables)
      .Field("_selectables", &Self::_selectables);
}

}  // namespace Roadmoor
