#pragma once
// VR_StoredItemUpdater: on an item socket of the backpack; marks what its socket grabs as
// stored once (ItemWasStored, called on the socket's grab).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/xr/hands/Socket.h"

namespace Roadmoor {

class VR_StoredItemUpdater : public engine::Component {
 public:
  void ItemWasStored();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnGrabbed(engine::xr::hands::HandGrabber* grabber, engine::xr::hands::Grabbable& grabbable);

  engine::Ref<engine::xr::hands::Socket> socket_;
};

}  // namespace Roadmoor
