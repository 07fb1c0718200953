#pragma once
// CanvasScreen: a canvas node shown by activating it and hidden by deactivating it, published
// as an IScreen through its CrossSceneScreen asset when one is set.
//   Awake      caches its transform, rect transform and fader (the first IScreenFader on its
//              node); runs Initialize unless isManaged (then its owner does); publishes itself
//   Start      HideOnStart hides it
//   Update     HideOnSecondUpdate hides it in the second frame after Initialize
//   OnDestroy  withdraws it from the asset
// "Internal" shows and hides are those of the screen's own rules and owners; they run a lazy
// Init first. Show and Hide are what every caller gets, and subclasses may change them.
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/references/CrossSceneObject.h"
#include "framework/updates/InterfaceRef.h"
#include "ui/screenflow/CrossSceneScreen.h"
#include "ui/screenflow/IScreen.h"
#include "ui/screenflow/IScreenFader.h"

namespace Cindervale::ScreenFlow {

class CanvasScreen : public Utility::CrossSceneObject<IScreen, ScreenFlow::CrossSceneScreen>, public IScreen {
 public:
  enum class InitialVisibility {
    Auto = 0,
    Visible = 1,
    HideOnAwake = 2,
    HideOnStart = 3,
    HideOnSecondUpdate = 4
  };

  // Activated and deactivated together with the screen.
  engine::Ref<engine::Canvas> exclusiveParentCanvas;
  bool isManaged = false;
  bool useLazyInit = false;
  bool isInitialized_Internal = false;

  // --- IScreen ---
  [[nodiscard]] engine::Node* Transform() const override { return transform_; }
  [[nodiscard]] IScreenFader* ScreenFader() const override { return screenFader_.Get(); }
  [[nodiscard]] ScreenFlow::CrossSceneScreen* CrossSceneScreen() const override {
    return _crossSceneReference.get();
  }
  [[nodiscard]] bool IsVisible() const override;
  void Show() override;
  void Hide() override;

  // Set-up for subclasses, run once before the first internal show or hide under useLazyInit.
  virtual void Init() {}

  // Fits the screen, applies its initial visibility and restarts the second-update rule.
  void Initialize();
  void Show_Internal();
  void Hide_Internal();
  void Init_Internal();
  // Centred and unrotated, under the sub-screen parent when one is set; layout marked.
  void FitToParent();
  void SetSubScreenParent(engine::RectTransform* parent);

  [[nodiscard]] bool IsFading() const;
  void FadeIn();
  void FadeOut();

  static void Describe(engine::TypeBuilder<CanvasScreen>& t);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

  bool _autoFitToParent = true;
  InitialVisibility _initialVisibility = InitialVisibility::Visible;
  engine::Ref<engine::RectTransform> _subScreenParent;
  int _updateCounter = 0;

 private:
  void InitOnce();

  engine::Node* transform_ = nullptr;
  engine::Ref<engine::RectTransform> rectTransform_;
  Tarnwick::Utility::InterfaceRef<IScreenFader> screenFader_;
};

}  // namespace Cindervale::ScreenFlow
