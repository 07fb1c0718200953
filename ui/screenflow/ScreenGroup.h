#pragma once
// ScreenGroup<T>: screens shown and hidden together, or one of them exclusively. A group is a
// screen itself (Show shows all, Hide hides all), so groups nest; with ChildrenOnly a nested
// group's screens are walked in its place. Walks are lazy: each screen is tested when the
// walk reaches it, so what an earlier step of the same walk showed or hid is seen. Null and
// destroyed entries are skipped. Main thread only.
#include <concepts>
#include <utility>
#include <vector>

#include "framework/logging/Dbg.h"
#include "framework/updates/InterfaceRef.h"
#include "ui/screenflow/IScreen.h"
#include "ui/screenflow/IScreenFader.h"
#include "ui/screenflow/ScreenFaderUtility.h"
#include "ui/screenflow/ScreenGroupBreakdown.h"

namespace Cindervale::ScreenFlow {

template <class T>
  requires std::derived_from<T, IScreen>
class ScreenGroup : public IScreen, public IScreenFader {
 public:
  using ScreenRef = Tarnwick::Utility::InterfaceRef<T>;

  std::vector<ScreenRef> Screens;
  ScreenGroupBreakdown Breakdown = ScreenGroupBreakdown::ParentsOnly;

  // visit(T&) for every screen, in list order.
  template <class F>
  void EnumerateScreens(F&& visit) const {
    Walk(std::forward<F>(visit));
  }
  // The screens whose IsVisible equals `visible` when the walk reaches them.
  template <class F>
  void EnumerateScreens(bool visible, F&& visit) const {
    Walk([&](T& screen) {
      if (screen.IsVisible() == visible) visit(screen);
    });
  }
  template <class F>
  void EnumerateScreensExcluding(const T* excluded, F&& visit) const {
    Walk([&](T& screen) {
      if (&screen != excluded) visit(screen);
    });
  }
  template <class F>
  void EnumerateScreensExcluding(const T* excluded, bool visible, F&& visit) const {
    Walk([&](T& screen) {
      if (&screen != excluded && screen.IsVisible() == visible) visit(screen);
    });
  }

  void ShowAll() {
    EnumerateScreens(false, [](T& screen) { screen.Show(); });
  }
  void HideAll() {
    EnumerateScreens(true, [](T& screen) { screen.Hide(); });
  }
  // Hides every other visible screen, then shows `screen` when it is hidden.
  void ShowExclusive(T* screen) {
    EnumerateScreensExcluding(screen, true, [](T& other) { other.Hide(); });
    if (screen && !screen->IsVisible()) screen->Show();
  }
  // Shows every other hidden screen, then hides `screen` when it is visible.
  void HideExclusive(T* screen) {
    EnumerateScreensExcluding(screen, false, [](T& other) { other.Show(); });
    if (screen && screen->IsVisible()) screen->Hide();
  }
  void FadeInAll() {
    EnumerateScreens(false, [](T& screen) { ScreenFaderUtility::FadeInOrShow(&screen); });
  }
  void FadeOutAll() {
    EnumerateScreens(true, [](T& screen) { ScreenFaderUtility::FadeOutOrHide(&screen); });
  }
  void FadeInExclusive(T* screen) {
    EnumerateScreensExcluding(screen, true, [](T& other) { ScreenFaderUtility::FadeOutOrHide(&other); });
    if (screen && !screen->IsVisible()) ScreenFaderUtility::FadeInOrShow(screen);
  }
  void FadeOutExclusive(T* screen) {
    EnumerateScreensExcluding(screen, false, [](T& other) { ScreenFaderUtility::FadeInOrShow(&other); });
    if (screen && screen->IsVisible()) ScreenFaderUtility::FadeOutOrHide(screen);
  }

  // --- IScreen ---
  [[nodiscard]] engine::Node* Transform() const override { return nullptr; }
  [[nodiscard]] IScreenFader* ScreenFader() const override { return const_cast<ScreenGroup*>(this); }
  [[nodiscard]] ScreenFlow::CrossSceneScreen* CrossSceneScreen() const override { return nullptr; }
  // The first entry's, read alone: a null or destroyed first entry reads as not visible.
  [[nodiscard]] bool IsVisible() const override {
    const NestingGuard guard(*this);
    const T* first = guard && !Screens.empty() ? Screens.front().Get() : nullptr;
    return first && first->IsVisible();
  }
  void Show() override { ShowAll(); }
  void Hide() override { HideAll(); }

  // --- IScreenFader ---
  [[nodiscard]] bool IsFading() const override {
    const NestingGuard guard(*this);
    const T* first = guard && !Screens.empty() ? Screens.front().Get() : nullptr;
    return ScreenFaderUtility::IsFading(first);
  }
  void FadeIn() override { FadeInAll(); }
  void FadeOut() override { FadeOutAll(); }

 private:
  // A group listed inside itself (directly or through others) would walk for ever; a call
  // nested this deep in calls on the same group can only be that, and is refused.
  static constexpr int MAX_NESTING = 16;

  class NestingGuard {
   public:
    explicit NestingGuard(const ScreenGroup& group)
        : group_(group), allowed_(++group.nesting_ <= MAX_NESTING) {
      if (!allowed_) group_.RefuseNestedWalk();
    }
    ~NestingGuard() { --group_.nesting_; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
    explicit operator bool() const { return allowed_; }

   private:
    const ScreenGroup& group_;
    bool allowed_;
  };

  void RefuseNestedWalk() const {
    if (nestingReported_) return;
    nestingReported_ = true;
    Tarnwick::Dbg::LogError(
        "SCREEN GROUP: The group is listed inside itself; its screens are not walked again.");
  }

  // By index, reading each entry when reached: a screen's Show may change the list.
  template <class F>
  void Walk(F&& visit) const {
    const NestingGuard guard(*this);
    if (!guard) return;
    for (std::size_t i = 0; i < Screens.size(); ++i) {
      T* screen = Screens[i].Get();
      if (!screen) continue;
      if (Breakdown == ScreenGroupBreakdown::ChildrenOnly)
        if (const auto* nested = dynamic_cast<const ScreenGroup*>(screen)) {
          nested->Walk(visit);
          continue;
        }
      visit(*screen);
    }
  }

  mutable int nesting_ = 0;
  mutable bool nestingReported_ = false;
};

}  // namespace Cindervale::ScreenFlow
