#pragma once
// IScreenFader: fades a screen in and out over time instead of showing or hiding it at once.
namespace Cindervale::ScreenFlow {

class IScreenFader {
 public:
  virtual ~IScreenFader() = default;
  [[nodiscard]] virtual bool IsFading() const = 0;
  virtual void FadeIn() = 0;
  virtual void FadeOut() = 0;
};

}  // namespace Cindervale::ScreenFlow
