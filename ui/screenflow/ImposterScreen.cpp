/*
 * Keeps a reference to the screen registered under an asset and forwards calls to it. Awake
 * subscribes to the asset's two events and then catches up on an earlier registration; after that
 * ApplyScreen and ClearScreen keep the reference current. Without a screen, queries stay silent,
 * while Show, Hide and the fades log through CheckScreen.
 */
#include "ui/screenflow/ImposterScreen.h"

#include "framework/logging/Dbg.h"
#include "ui/screenflow/ScreenFaderUtility.h"

namespace Cindervale::ScreenFlow {

engine::Node* ImposterScreen::Transform() const { return HasScreen() ? Screen()->Transform() : nullptr; }

IScreenFader* ImposterScreen::ScreenFader() const { return HasScreen() ? Screen()->ScreenFader() : nullptr; }

bool ImposterScreen::IsVisible() const { return HasScreen() && Screen()->IsVisible(); }

bool ImposterScreen::CheckScreen() const {
  if (HasScreen()) return true;
  // An imposter without an asset logs an empty name.
  Tarnwick::Dbg::LogErrorFormat(
      this, "IMPOSTER SCREEN: Cross-scene reference hasn't been registered yet: <i>'{0}'</i>",
      _crossSceneScreen ? _crossSceneScreen->name() : std::string());
  return false;
}

void ImposterScreen::Show() {
  if (CheckScreen()) Screen()->Show();
}

void ImposterScreen::Hide() {
  if (CheckScreen()) Screen()->Hide();
}

bool ImposterScreen::IsFading() const { return ScreenFaderUtility::IsFading(Screen()); }

void ImposterScreen::FadeIn() {
  // Used only for its log: unlike Show, the fade goes on without a screen, so ScreenFaderUtility
  // has to accept null.
  CheckScreen();
  ScreenFaderUtility::FadeInOrShow(Screen());
}

void ImposterScreen::FadeOut() {
  CheckScreen();
  ScreenFaderUtility::FadeOutOrHide(Screen());
}

// Reads the asset instead of an event argument, so the same method serves both the event and the
// direct call in Awake.
void ImposterScreen::ApplyScreen() { screen_ = _crossSceneScreen ? _crossSceneScreen->Instance() : nullptr; }

void ImposterScreen::ClearScreen() { screen_ = nullptr; }

void ImposterScreen::Awake() {
  if (!_crossSceneScreen) {
    Tarnwick::Dbg::LogError("IMPOSTER SCREEN: No cross-scene reference configured!", this);
    return;
  }
  _crossSceneScreen->OnRegistered().AddListener({this, &ImposterScreen::ApplyScreen});
  _crossSceneScreen->OnDeregistered().AddListener({this, &ImposterScreen::ClearScreen});
  // A screen registered before this Awake raised its event too early to be heard here. Without
  // this line the imposter would stay empty until the next registration.
  if (_crossSceneScreen->IsRegistered()) ApplyScreen();
}

void ImposterScreen::OnDestroy() {
  if (!_crossSceneScreen) return;
  // The object and method pairs must match those added in Awake. A listener left behind would let
  // the shared asset call a destroyed component.
  _crossSceneScreen->OnRegistered().RemoveListener({this, &ImposterScreen::ApplyScreen});
  _crossSceneScreen->OnDeregistered().RemoveListener({this, &ImposterScreen::ClearScreen});
}

void ImposterScreen::Describe(engine::TypeBuilder<ImposterScreen>& t) {
  t.Field("_crossSceneScreen", &ImposterScreen::_crossSceneScreen)
      .Method("Show", &ImposterScreen::Show)
      .Method("Hide", &ImposterScreen::Hide)
      .Method("FadeIn", &ImposterScreen::FadeIn)
      .Method("FadeOut", &ImposterScreen::FadeOut);
}

}  // namespace Cindervale::ScreenFlow
