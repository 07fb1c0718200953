#pragma once
// OXR_Setup_MainMenu: the main menu's setup. The main menu always comes up clear in VR,
// whoever still holds the screen fader.
#include "vr/OXRScreenFader.h"
#include "vr/OXR_SceneSetup.h"

namespace Roadmoor::VR {

class OXR_Setup_MainMenu : public OXR_SceneSetup {
 public:
  static constexpr float CLEAR_DURATION = 0.1f;

 protected:
  void OnEnable() override {
    if (OXRScreenFader* fader = OXRScreenFader::instance.Get()) fader->ClearFadeIgnoringLocks(CLEAR_DURATION);
  }
};

}  // namespace Roadmoor::VR
