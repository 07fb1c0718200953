#pragma once
// ScreenHistory<T>: a back-stack of screens, bottom first; only the top is shown. A history is
// a screen itself, acting on its top. The same screen may be pushed more than once. Entries
// below the top are hidden by the pushes and left alone by Clear. A destroyed entry reads as
// null and is skipped. Main thread only.
#include <concepts>
#include <vector>

#include "framework/updates/InterfaceRef.h"
#include "ui/screenflow/IScreen.h"
#include "ui/screenflow/IScreenFader.h"
#include "ui/screenflow/ScreenFaderUtility.h"

namespace Cindervale::ScreenFlow {

template <class T>
  requires std::derived_from<T, IScreen>
class ScreenHistory : public IScreen, public IScreenFader {
 public:
  using ScreenRef = Tarnwick::Utility::InterfaceRef<T>;

  std::vector<ScreenRef> Screens;

  // The entry `offsetFromTop` below the top; null past either end.
  [[nodiscard]] T* GetScreen(int offsetFromTop) const {
    const auto count = static_cast<long long>(Screens.size());
    if (offsetFromTop < 0 || offsetFromTop >= count) return nullptr;
    return Screens[static_cast<std::size_t>(count - 1 - offsetFromTop)].Get();
  }
  [[nodiscard]] T* TopScreen() const { return GetScreen(0); }

  // visit(T&) from the bottom to the top.
  template <class F>
  void EnumerateScreens(F&& visit) const {
    for (std::size_t i = 0; i < Screens.size(); ++i)
      if (T* screen = Screens[i].Get()) visit(*screen);
  }

  // Hides the top, shows `screen` and puts it on top. A null screen changes nothing.
  void Push(ScreenRef screen) {
    if (!screen) return;
    if (T* top = TopScreen()) top->Hide();
    screen->Show();
    Screens.push_back(std::move(screen));
  }
  void PushFade(ScreenRef screen) {
    if (!screen) return;
    ScreenFaderUtility::FadeOutOrHide(TopScreen());
    ScreenFaderUtility::FadeInOrShow(screen.Get());
    Screens.push_back(std::move(screen));
  }
  // Hides and removes the top, then shows the new top. Nothing on an empty history.
  void Pop() {
    if (Screens.empty()) return;
    if (T* top = TopScreen()) top->Hide();
    Screens.pop_back();
    if (T* top = TopScreen()) top->Show();
  }
  void PopFade() {
    if (Screens.empty()) return;
    ScreenFaderUtility::FadeOutOrHide(TopScreen());
    Screens.pop_back();
    ScreenFaderUtility::FadeInOrShow(TopScreen());
  }
  // Hides every entry from the bottom up, then shows the top.
  void Restore() {
    EnumerateScreens([](T& screen) { screen.Hide(); });
    if (T* top = TopScreen()) top->Show();
  }
  void RestoreFade() {
    EnumerateScreens([](T& screen) { ScreenFaderUtility::FadeOutOrHide(&screen); });
    ScreenFaderUtility::FadeInOrShow(TopScreen());
  }
  // Hides the top and forgets every entry.
  void Clear() {
    if (T* top = TopScreen()) top->Hide();
    Screens.clear();
  }
  void ClearFade() {
    ScreenFaderUtility::FadeOutOrHide(TopScreen());
    Screens.clear();
  }

  // --- IScreen, on the top ---
  [[nodiscard]] engine::Node* Transform() const override { return nullptr; }
  [[nodiscard]] IScreenFader* ScreenFader() const override { return const_cast<ScreenHistory*>(this); }
  [[nodiscard]] ScreenFlow::CrossSceneScreen* CrossSceneScreen() const override { return nullptr; }
  [[nodiscard]] bool IsVisible() const override {
    const T* top = TopScreen();
    return top && top->IsVisible();
  }
  void Show() override {
    if (T* top = TopScreen()) top->Show();
  }
  void Hide() override {
    if (T* top = TopScreen()) top->Hide();
  }

  // --- IScreenFader, on the top ---
  [[nodiscard]] bool IsFading() const override { return ScreenFaderUtility::IsFading(TopScreen()); }
  void FadeIn() override { ScreenFaderUtility::FadeInOrShow(TopScreen()); }
  void FadeOut() override { ScreenFaderUtility::FadeOutOrHide(TopScreen()); }
};

}  // namespace Cindervale::ScreenFlow
