#pragma once
// GenericScreenFader: the settings and levels of a timed screen fade. A record only: nothing
// fades with it.
#include "framework/updates/InterfaceRef.h"
#include "ui/screenflow/IScreen.h"

namespace Cindervale::ScreenFlow {

struct GenericScreenFader {
  Tarnwick::Utility::InterfaceRef<IScreen> screen;
  float fadeDuration = 1.0f;
  bool resetFadeLevel = true;
  float CurrentFadeLevel = 0.0f;
  float TargetFadeLevel = 0.0f;

  [[nodiscard]] bool IsFading() const { return CurrentFadeLevel != TargetFadeLevel; }
};

}  // namespace Cindervale::ScreenFlow
