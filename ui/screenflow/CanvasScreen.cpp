/*
 * Shows and hides a screen through its node's active state and applies a configured starting
 * visibility over the first frames. Awake, Start and Update each carry part of that rule, and
 * where they show or hide they use the internal forms, which pass InitOnce before the virtual Show
 * or Hide. Fades are handed to ScreenFaderUtility, and visibility is read from the node, so there
 * is no separate flag to keep in step.
 */
#include "ui/screenflow/CanvasScreen.h"

#include "engine/core/Node.h"
#include "engine/ui/LayoutRebuilder.h"
#include "ui/screenflow/ScreenFaderUtility.h"

namespace Cindervale::ScreenFlow {

bool CanvasScreen::IsVisible() const { return node().activeInHierarchy(); }

void CanvasScreen::Show() {
  node().SetActive(true);
  if (exclusiveParentCanvas) exclusiveParentCanvas->node().SetActive(true);
}

void CanvasScreen::Hide() {
  node().SetActive(false);
  if (exclusiveParentCanvas) exclusiveParentCanvas->node().SetActive(false);
}

void CanvasScreen::Initialize() {
  // Fitting precedes visibility, so a screen shown here is already in its place.
  if (_autoFitToParent) FitToParent();
  switch (_initialVisibility) {
    // Auto leaves the node as it was set up and does not trigger a lazy Init either.
    case InitialVisibility::Auto:
      break;
    case InitialVisibility::HideOnAwake:
      Hide_Internal();
      break;
    case InitialVisibility::Visible:
    case InitialVisibility::HideOnStart:
    case InitialVisibility::HideOnSecondUpdate:
      // Shown first so their content is laid out once while active.
      Show_Internal();
      break;
  }
  _updateCounter = 0;
}

void CanvasScreen::InitOnce() {
  // The flag is set even without useLazyInit, so it does not prove that Init ran. It is set only
  // after Init returns: under useLazyInit an Init that calls Show_Internal or Hide_Internal would
  // enter itself again.
  if (useLazyInit && !isInitialized_Internal) Init();
  isInitialized_Internal = true;
}

void CanvasScreen::Show_Internal() {
  InitOnce();
  Show();
}

void CanvasScreen::Hide_Internal() {
  InitOnce();
  Hide();
}

// Lets an owner run the lazy Init early without changing visibility.
void CanvasScreen::Init_Internal() { InitOnce(); }

void CanvasScreen::FitToParent() {
  node().SetLocalPosition(engine::Vector3(0.0f));
  node().SetLocalRotation(engine::QuaternionIdentity());
  if (_subScreenParent) node().SetParent(&_subScreenParent->node(), false);
  // rectTransform_ is filled in Awake, so a fit before that marks no layout.
  if (rectTransform_) engine::LayoutRebuilder::MarkLayoutForRebuild(*rectTransform_);
}

void CanvasScreen::SetSubScreenParent(engine::RectTransform* parent) {
  // Stored even with auto-fit off, for a later FitToParent. Null leaves the node under its present
  // parent, as only a set parent is applied.
  _subScreenParent = parent;
  if (_autoFitToParent) FitToParent();
}

bool CanvasScreen::IsFading() const { return ScreenFaderUtility::IsFading(this); }
void CanvasScreen::FadeIn() { ScreenFaderUtility::FadeInOrShow(this); }
void CanvasScreen::FadeOut() { ScreenFaderUtility::FadeOutOrHide(this); }

void CanvasScreen::Awake() {
  // The lookups come first because Initialize may fit the screen and needs rectTransform_.
  // Publishing comes last, so an unmanaged screen has its starting state before others can find
  // it.
  transform_ = &node();
  rectTransform_ = GetComponent<engine::RectTransform>();
  screenFader_ = GetComponent<IScreenFader>();
  if (!isManaged) Initialize();
  CrossSceneObject::Awake();
}

void CanvasScreen::Start() {
  if (_initialVisibility == InitialVisibility::HideOnStart) Hide_Internal();
}

void CanvasScreen::Update() {
  if (_initialVisibility != InitialVisibility::HideOnSecondUpdate) return;
  // The old value is compared: the first update sees 0, the second sees 1 and hides, and later
  // ones see 2 or more and leave the screen alone.
  if (_updateCounter++ == 1) Hide_Internal();
}

void CanvasScreen::Describe(engine::TypeBuilder<CanvasScreen>& t) {
  using Asset = std::shared_ptr<ScreenFlow::CrossSceneScreen>;
  // The field is inherited, so its plain member pointer has the base class's type; the cast turns
  // it into one of CanvasScreen. Third arguments in this list equal the initializers in the
  // header, so change both together.
  t.Field("_crossSceneReference", static_cast<Asset CanvasScreen::*>(&CanvasScreen::_crossSceneReference))
      .Field("exclusiveParentCanvas", &CanvasScreen::exclusiveParentCanvas)
      .Field("isManaged", &CanvasScreen::isManaged)
      .Field("useLazyInit", &CanvasScreen::useLazyInit)
      .Field("_autoFitToParent", &CanvasScreen::_autoFitToParent, true)
      .Field("_initialVisibility", &CanvasScreen::_initialVisibility, InitialVisibility::Visible)
      .Field("_subScreenParent", &CanvasScreen::_subScreenParent)
      .Field("_updateCounter", &CanvasScreen::_updateCounter)
      .Field("isInitialized_Internal", &CanvasScreen::isInitialized_Internal)
      .Method("Show", &CanvasScreen::Show)
      .Method("Hide", &CanvasScreen::Hide)
      .Method("FadeIn", &CanvasScreen::FadeIn)
      .Method("FadeOut", &CanvasScreen::FadeOut);
}

}  // namespace Cindervale::ScreenFlow
