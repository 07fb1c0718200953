#pragma once
// ModalWindowController: the yes/no dialog of a scene; in a ride it sits on an overlay menu
// (menuScreen, taken at creation from its own node) that the UIManager pushes. Until the
// dialog draws its header and buttons it keeps the keys and the three actions of the current
// dialog; Yes, No and Back stand for the clicks on its buttons.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "ui/MenuOverlayBase.h"

namespace Roadmoor {

class ModalWindowController : public engine::Component {
 public:
  using Action = engine::Delegate<void()>;

  engine::Ref<MenuOverlayBase> menuScreen;

  void InstantiateModalWindow(std::string_view headerTextLocalizationKey, std::string_view yesButtonKey,
                              std::string_view noButtonKey, Action YesAction, Action NoAction, Action BackAction) {
    headerKey_.assign(headerTextLocalizationKey);
    yesKey_.assign(yesButtonKey);
    noKey_.assign(noButtonKey);
    yes_ = YesAction;
    no_ = NoAction;
    back_ = BackAction;
  }

  void Yes() const { Raise(yes_); }
  void No() const { Raise(no_); }
  void Back() const { Raise(back_); }
  [[nodiscard]] const std::string& HeaderKey() const { return headerKey_; }
  [[nodiscard]] const std::string& YesKey() const { return yesKey_; }
  [[nodiscard]] const std::string& NoKey() const { return noKey_; }

 protected:
  void Awake() override {
    if (!menuScreen) menuScreen = GetComponent<MenuOverlayBase>();
  }

 private:
  static void Raise(const Action& action) {
    if (action) action();
  }

  std::string headerKey_, yesKey_, noKey_;
  Action yes_, no_, back_;
};

}  // namespace Roadmoor
