#pragma once
// AutoInvokeOnTarget: at creation (Awake) raises onVR or onNotVR by the global VR flag,
// then the event of the platform the game is built for, onAndroid. The other platform
// events are kept for the scenes that wire them and are never raised.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Tarnwick {

class AutoInvokeOnTarget : public engine::Component {
 public:
  engine::Event<> onVR{"AutoInvokeOnTarget.onVR"};
  engine::Event<> onNotVR{"AutoInvokeOnTarget.onNotVR"};
  engine::Event<> onStandalone{"AutoInvokeOnTarget.onStandalone"};
  engine::Event<> onAndroid{"AutoInvokeOnTarget.onAndroid"};
  engine::Event<> onOSX{"AutoInvokeOnTarget.onOSX"};
  engine::Event<> onIOS{"AutoInvokeOnTarget.onIOS"};
  engine::Event<> onAppleTV{"AutoInvokeOnTarget.onAppleTV"};
  engine::Event<> onSwitch{"AutoInvokeOnTarget.onSwitch"};
  engine::Event<> onPS4{"AutoInvokeOnTarget.onPS4"};
  engine::Event<> onXboxOne{"AutoInvokeOnTarget.onXboxOne"};

 protected:
  void Awake() override;
};

}  // namespace Tarnwick
