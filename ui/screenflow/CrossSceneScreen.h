#pragma once
// CrossSceneScreen: a configuration asset (asset menu "Cindervale/ScreenFlow/CrossSceneScreen")
// through which one scene publishes a screen and another finds it.
#include "framework/references/CrossSceneReference.h"
#include "ui/screenflow/IScreen.h"

namespace Cindervale::ScreenFlow {

class CrossSceneScreen : public Utility::CrossSceneReference<IScreen> {};

}  // namespace Cindervale::ScreenFlow
