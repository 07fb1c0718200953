#pragma once
// ImposterScreen: stands in for the screen published under a CrossSceneScreen asset, whichever
// scene publishes it: it follows the asset's registrations from Awake to OnDestroy and
// forwards every screen and fade call to the screen registered there. A call while none is
// registered is logged and ignored.
#include <memory>

#include "engine/core/Component.h"
#include "engine/data/Reflection.h"
#include "framework/updates/InterfaceRef.h"
#include "ui/screenflow/CrossSceneScreen.h"
#include "ui/screenflow/IScreen.h"
#include "ui/screenflow/IScreenFader.h"

namespace Cindervale::ScreenFlow {

class ImposterScreen : public engine::Component, public IScreen, public IScreenFader {
 public:
  // The screen registered under the asset now, or null.
  [[nodiscard]] IScreen* Screen() const { return screen_.Get(); }
  [[nodiscard]] bool HasScreen() const { return Screen() != nullptr; }
  [[nodiscard]] bool IsRegistered() const { return _crossSceneScreen && _crossSceneScreen->IsRegistered(); }

  // --- IScreen, those of Screen ---
  [[nodiscard]] engine::Node* Transform() const override;
  [[nodiscard]] IScreenFader* ScreenFader() const override;
  [[nodiscard]] ScreenFlow::CrossSceneScreen* CrossSceneScreen() const override {
    return _crossSceneScreen.get();
  }
  [[nodiscard]] bool IsVisible() const override;
  void Show() override;
  void Hide() override;

  // --- IScreenFader ---
  [[nodiscard]] bool IsFading() const override;
  void FadeIn() override;
  void FadeOut() override;

  static void Describe(engine::TypeBuilder<ImposterScreen>& t);

 protected:
  void Awake() override;
  void OnDestroy() override;
  virtual void ApplyScreen();
  virtual void ClearScreen();

  std::shared_ptr<ScreenFlow::CrossSceneScreen> _crossSceneScreen;

 private:
  // Logs the missing screen; true when there is one.
  bool CheckScreen() const;

  Tarnwick::Utility::InterfaceRef<IScreen> screen_;
};

}  // namespace Cindervale::ScreenFlow
