#pragma once
// ScreenFaderUtility: the fade forms of every screen operation. A screen with a fader fades,
// one without shows or hides at once; a null screen is left alone.
#include "ui/screenflow/IScreen.h"

namespace Cindervale::ScreenFlow {

class ScreenFaderUtility {
 public:
  // False for a null screen or one without fader.
  [[nodiscard]] static bool IsFading(const IScreen* screen);
  // False for a null screen; else fades it in, or shows it, and true.
  static bool FadeInOrShow(IScreen* screen);
  // False for a null screen; else fades it out, or hides it, and true.
  static bool FadeOutOrHide(IScreen* screen);
};

}  // namespace Cindervale::ScreenFlow
