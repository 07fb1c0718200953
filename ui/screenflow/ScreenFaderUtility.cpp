/*
 * Picks between a screen's fader and its plain Show or Hide at each call; groups and histories
 * return themselves as fader, so a fade passed to one comes back here for its own screens.
 */
#include "ui/screenflow/ScreenFaderUtility.h"

#include "ui/screenflow/IScreenFader.h"

namespace Cindervale::ScreenFlow {

bool ScreenFaderUtility::IsFading(const IScreen* screen) {
  const IScreenFader* fader = screen ? screen->ScreenFader() : nullptr;
  return fader && fader->IsFading();
}

bool ScreenFaderUtility::FadeInOrShow(IScreen* screen) {
  if (!screen) return false;
  if (IScreenFader* fader = screen->ScreenFader())
    fader->FadeIn();
  else
    screen->Show();
  return true;
}

bool ScreenFaderUtility::FadeOutOrHide(IScreen* screen) {
  if (!screen) return false;
  if (IScreenFader* fader = screen->ScreenFader())
    fader->FadeOut();
  else
    screen->Hide();
  return true;
}

}  // namespace Cindervale::ScreenFlow
