#pragma once
// CameraManager: the ride's camera manager, held by the ride root (GameManager). What the
// ride root calls of it; the cameras, switching and effects come with the presentation.
//   Init     the ride root's start order, in the ride's first frame
//   Deinit   when the ride root is destroyed; does nothing
#include "engine/core/Component.h"

namespace Roadmoor {

class CameraManager : public engine::Component {
 public:
  virtual void Init() {}
  virtual void Deinit() {}
};

}  // namespace Roadmoor
