#pragma once
// CanvasScreenGroup: a screen group set up in the editor. At Awake its inner group takes the
// breakdown, every entry of _screens and then the inner group of every entry of _groups, in
// list order and as listed (a null entry stays a null entry); the inner group is then
// published through the CrossSceneScreen asset, and withdrawn at OnDestroy. An inner group
// listed elsewhere reads as absent once this component is destroyed.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "framework/references/CrossSceneObject.h"
#include "ui/screenflow/CanvasScreen.h"
#include "ui/screenflow/CrossSceneScreen.h"
#include "ui/screenflow/ScreenGroup.h"

namespace Cindervale::ScreenFlow {

class CanvasScreenGroup : public Utility::CrossSceneObject<IScreen, ScreenFlow::CrossSceneScreen> {
 public:
  ScreenFlow::ScreenGroup<IScreen> ScreenGroup;

  [[nodiscard]] IScreen* Instance() override { return &ScreenGroup; }
  // The inner group as an entry of another group or history: absent with this component.
  [[nodiscard]] Tarnwick::Utility::InterfaceRef<IScreen> ScreenRef() { return {&ScreenGroup, *this}; }

  void ShowAll() { ScreenGroup.ShowAll(); }
  void HideAll() { ScreenGroup.HideAll(); }
  void ShowExclusive(const engine::Ref<CanvasScreen>& screen) { ScreenGroup.ShowExclusive(screen.Get()); }
  void HideExclusive(const engine::Ref<CanvasScreen>& screen) { ScreenGroup.HideExclusive(screen.Get()); }
  void ShowGroupExclusive(const engine::Ref<CanvasScreenGroup>& group) {
    ScreenGroup.ShowExclusive(InnerGroupOf(group));
  }
  void HideGroupExclusive(const engine::Ref<CanvasScreenGroup>& group) {
    ScreenGroup.HideExclusive(InnerGroupOf(group));
  }
  void FadeInAll() { ScreenGroup.FadeInAll(); }
  void FadeOutAll() { ScreenGroup.FadeOutAll(); }
  void FadeInExclusive(const engine::Ref<CanvasScreen>& screen) { ScreenGroup.FadeInExclusive(screen.Get()); }
  void FadeOutExclusive(const engine::Ref<CanvasScreen>& screen) {
    ScreenGroup.FadeOutExclusive(screen.Get());
  }
  void FadeInGroupExclusive(const engine::Ref<CanvasScreenGroup>& group) {
    ScreenGroup.FadeInExclusive(InnerGroupOf(group));
  }
  void FadeOutGroupExclusive(const engine::Ref<CanvasScreenGroup>& group) {
    ScreenGroup.FadeOutExclusive(InnerGroupOf(group));
  }

  static void Describe(engine::TypeBuilder<CanvasScreenGroup>& t);

 protected:
  void Awake() override;

  ScreenGroupBreakdown _breakdown = ScreenGroupBreakdown::ParentsOnly;
  std::vector<engine::Ref<CanvasScreen>> _screens;
  std::vector<engine::Ref<CanvasScreenGroup>> _groups;

 private:
  static IScreen* InnerGroupOf(const engine::Ref<CanvasScreenGroup>& group) {
    return group ? &group->ScreenGroup : nullptr;
  }
};

}  // namespace Cindervale::ScreenFlow
