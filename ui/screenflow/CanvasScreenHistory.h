#pragma once
// CanvasScreenHistory: a screen history set up in the editor. At Awake it pushes every
// non-null entry of _startScreens in list order (plain, no fade), so the last one is shown
// and the others hidden. It is not published.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "ui/screenflow/CanvasScreen.h"
#include "ui/screenflow/CanvasScreenGroup.h"
#include "ui/screenflow/ScreenHistory.h"

namespace Cindervale::ScreenFlow {

class CanvasScreenHistory : public engine::Component {
 public:
  ScreenFlow::ScreenHistory<IScreen> ScreenHistory;

  void Clear() { ScreenHistory.Clear(); }
  void ClearFade() { ScreenHistory.ClearFade(); }
  // The group's inner group is pushed.
  void Push(const engine::Ref<CanvasScreenGroup>& group);
  void PushFade(const engine::Ref<CanvasScreenGroup>& group);
  void PushScreen(const engine::Ref<CanvasScreen>& screen);
  void PushScreenFade(const engine::Ref<CanvasScreen>& screen);
  void Pop() { ScreenHistory.Pop(); }
  void PopFade() { ScreenHistory.PopFade(); }
  void Restore() { ScreenHistory.Restore(); }
  void RestoreFade() { ScreenHistory.RestoreFade(); }

  static void Describe(engine::TypeBuilder<CanvasScreenHistory>& t);

 protected:
  void Awake() override;

  std::vector<engine::Ref<CanvasScreen>> _startScreens;

 private:
  // A button bound without its screen: logged, the history stays as it is.
  [[nodiscard]] bool Check(bool present) const;
};

}  // namespace Cindervale::ScreenFlow
