/*
 * Copies the configured breakdown and lists into the inner ScreenGroup at creation and then
 * publishes that group. Later calls go to the inner group alone, so changing _screens or _groups
 * after Awake has no effect on it.
 */
#include "ui/screenflow/CanvasScreenGroup.h"

namespace Cindervale::ScreenFlow {

void CanvasScreenGroup::Awake() {
  ScreenGroup.Breakdown = _breakdown;
  for (const auto& screen : _screens) ScreenGroup.Screens.emplace_back(screen.Get());
  // Only a reference to the other inner group is taken, so that group may fill its own list later
  // and the components can wake in either order.
  for (const auto& group : _groups) ScreenGroup.Screens.push_back(group ? group->ScreenRef() : nullptr);
  // Runs last, so whoever finds the group through the asset gets it filled.
  CrossSceneObject::Awake();
}

void CanvasScreenGroup::Describe(engine::TypeBuilder<CanvasScreenGroup>& t) {
  using Asset = std::shared_ptr<ScreenFlow::CrossSceneScreen>;
  using Self = CanvasScreenGroup;
  t.Field("_crossSceneReference", static_cast<Asset Self::*>(&Self::_crossSceneReference))
      .Field("_breakdown", &Self::_breakdown, ScreenGroupBreakdown::ParentsOnly)
      .Field("_screens", &Self::_screens)
      .Field("_groups", &Self::_groups)
      .Method("ShowAll", &Self::ShowAll)
      .Method("HideAll", &Self::HideAll)
      .Method("ShowExclusive", &Self::ShowExclusive)
      .Method("HideExclusive", &Self::HideExclusive)
      .Method("ShowGroupExclusive", &Self::ShowGroupExclusive)
      .Method("HideGroupExclusive", &Self::HideGroupExclusive)
      .Method("FadeInAll", &Self::FadeInAll)
      .Method("FadeOutAll", &Self::FadeOutAll)
      .Method("FadeInExclusive", &Self::FadeInExclusive)
      .Method("FadeOutExclusive", &Self::FadeOutExclusive)
      .Method("FadeInGroupExclusive", &Self::FadeInGroupExclusive)
      .Method("FadeOutGroupExclusive", &Self::FadeOutGroupExclusive);
}

}  // namespace Cindervale::ScreenFlow
