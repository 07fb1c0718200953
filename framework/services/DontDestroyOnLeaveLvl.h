#pragma once
// DontDestroyOnLeaveLvl: at creation (Awake) moves its node's root into the persistent
// scene, so loading other scenes leaves it in place.
#include "engine/core/Component.h"

namespace Tarnwick::ServiceLoader {

class DontDestroyOnLeaveLvl : public engine::Component {
 protected:
  void Awake() override;
};

}  // namespace Tarnwick::ServiceLoader
